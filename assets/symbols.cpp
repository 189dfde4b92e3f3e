/*
 * Draws the sample icons from simple shapes on a scratch screen and reads the pixels back into
 * icon grids. One Canvas owns the machine and the kernel and is used again for symbol after
 * symbol, so it has to be cleared before each drawing, or remains of the last one would show. The
 * drawing functions layer their shapes from back to front, often painting a dark shape and a
 * smaller, lighter one over it. A table fixes which function fills which place in the set.
 */
#include "assets/symbols.h"

#include "editor/screen/graphics_kernel.h"
#include "platform/scripted_machine.h"

namespace vld {

namespace {

// The values are ramp numbers for shade(), so their order has to follow the palette's ramps: kReds
// is 1, and shade(kReds, 8) is 16 + 16 + 8 = 40.
enum SymbolRamp {
    kGreys,
    kReds,
    kOranges,
    kYellows,
    kGreens,
    kTeals,
    kBlues,
    kPurples,
    kPinks,
    kBrowns,
    kSkin,
    kGolds
};

// Each symbol is drawn at the top-left 64 x 64 pixels of a scratch screen, clipped to them.
class Canvas {
  public:
    explicit Canvas(const DriverFile& driver) : gfx_(machine_) {
        gfx_.openGraphics(driver);
        // Clipping cuts off what a shape paints beyond the icon: the melon's outer disc, centred
        // on row 24 with radius 30, would reach up to row -6.
        gfx_.setViewport(0, 0, 63, 63, true);
    }

    void clear() { bar(0, 0, 63, 63, kBackgroundColour); }
    void bar(int x1, int y1, int x2, int y2, uint8_t colour) {
        gfx_.setSolidFill(colour);
        gfx_.fillBar(x1, y1, x2, y2);
    }
    void disc(int x, int y, int radius, uint8_t colour) {
        gfx_.setSolidFill(colour);
        gfx_.setDrawColour(colour);
        gfx_.plotDisc(x, y, radius);
    }
    // A disc with a darker rim and a light spot up and left: a shaded ball.
    void ball(int x, int y, int radius, SymbolRamp ramp) {
        // Each disc covers part of the one before, so the order runs from rim to highlight. Radius
        // 12 gives discs of 12, 10, 4 and 1, the last two moved up and left by 4 and 5.
        disc(x, y, radius, shade(ramp, 4));
        disc(x - 1, y - 1, radius - 2, shade(ramp, 8));
        disc(x - radius / 3, y - radius / 3, radius / 3, shade(ramp, 12));
        disc(x - radius / 3 - 1, y - radius / 3 - 1, radius / 8, shade(ramp, 15));
    }
    void line(int x1, int y1, int x2, int y2, uint8_t colour, int width = 1) {
        gfx_.setDrawColour(colour);
        // Width is added sideways only, by repeating the line one pixel further right, so it
        // thickens steep lines but merely lengthens a horizontal one.
        for (int offset = 0; offset < width; ++offset)
            gfx_.plotLine(x1 + offset, y1, x2 + offset, y2);
    }
    void text(int x, int y, std::string_view label, uint8_t colour, int size) {
        gfx_.setDrawColour(colour);
        gfx_.setTextSize(TextDirection::Horizontal, size);
        gfx_.drawText(x, y, label);
        gfx_.setTextSize(TextDirection::Horizontal, 1);
    }
    PixelGrid picture() const {
        PixelGrid grid;
        for (int y = 1; y <= kIconSize; ++y) {
            // The grid counts from 1 and the screen from 0.
            for (int x = 1; x <= kIconSize; ++x) grid.at(x, y) = gfx_.readPixel(x - 1, y - 1);
        }
        return grid;
    }

  private:
    // Must stay declared ahead of the kernel, which is constructed from it: members are built in
    // the order of their declaration.
    ScriptedMachine machine_;
    GraphicsKernel gfx_;
};

void leaf(Canvas& c, int x, int y) {
    c.disc(x, y, 5, shade(kGreens, 5));
    c.disc(x + 3, y - 2, 4, shade(kGreens, 7));
    c.line(x - 4, y + 3, x + 6, y - 4, shade(kGreens, 2));
}

void cherry(Canvas& c) {
    c.line(20, 40, 36, 10, shade(kGreens, 3), 2);
    c.line(44, 42, 37, 10, shade(kGreens, 3), 2);
    leaf(c, 44, 12);
    c.ball(20, 44, 12, kReds);
    c.ball(44, 46, 12, kReds);
}

void lemon(Canvas& c) {
    for (int x = 16; x <= 48; x += 2) {
        // The radius falls off as a parabola, so the overlapping discs form a pointed oval: 19 at
        // x = 32, but 19 - 256 / 14 = 1 at x = 16 and x = 48.
        int half = 19 - (x - 32) * (x - 32) / 14;
        c.disc(x, 33, half, shade(kYellows, 5));
    }
    for (int x = 18; x <= 46; x += 2) {
        int half = 16 - (x - 32) * (x - 32) / 16;
        c.disc(x - 1, 31, half, shade(kYellows, 9));
    }
    c.disc(24, 24, 5, shade(kYellows, 13));
    c.disc(6, 33, 2, shade(kYellows, 4));
    c.disc(58, 33, 2, shade(kYellows, 4));
}

void bell(Canvas& c) {
    c.disc(32, 24, 15, shade(kGolds, 6));
    // The skirt widens by one pixel on each side every three rows, from 17 to 47 at row 24 to 9 to
    // 55 at row 48.
    for (int y = 24; y <= 48; ++y)
        c.bar(32 - 15 - (y - 24) / 3, y, 32 + 15 + (y - 24) / 3, y, shade(kGolds, 6));
    c.bar(10, 47, 54, 51, shade(kGolds, 3));
    c.disc(32, 55, 5, shade(kGolds, 4));
    c.disc(26, 20, 5, shade(kGolds, 12));
    c.line(24, 28, 20, 44, shade(kGolds, 11), 2);
    c.disc(32, 8, 3, shade(kGolds, 4));
}

void barSymbol(Canvas& c) {
    c.bar(4, 18, 59, 45, 0);
    c.bar(6, 20, 57, 43, shade(kGreys, 2));
    c.text(8, 24, "BAR", 15, 2);
    c.bar(4, 18, 59, 19, shade(kGreys, 12));
}

void seven(Canvas& c) {
    c.bar(12, 8, 52, 17, shade(kReds, 3));
    c.bar(14, 10, 50, 15, shade(kReds, 8));
    for (int y = 17; y <= 56; ++y) {
        // The stem slants left as it goes down, from x = 50 at row 17 to x = 26 at row 56. The
        // bright bar lies inside the dark one, which leaves an edge on both sides.
        int x = 50 - (y - 17) * 24 / 39;
        c.bar(x - 7, y, x + 2, y, shade(kReds, 3));
        c.bar(x - 5, y, x, y, shade(kReds, 8));
    }
    c.bar(14, 10, 22, 12, shade(kReds, 13));
}

void plum(Canvas& c) {
    c.ball(32, 36, 22, kPurples);
    c.line(32, 14, 36, 6, shade(kBrowns, 3), 2);
    leaf(c, 42, 9);
}

void orange(Canvas& c) {
    c.ball(32, 35, 24, kOranges);
    // The remainders scatter the spots in a fixed pattern: spot 5 lands at 18 + 35 % 28 = 25 and
    // 26 + 55 % 24 = 33.
    for (int spot = 0; spot < 12; ++spot)
        c.disc(18 + (spot * 7) % 28, 26 + (spot * 11) % 24, 0, shade(kOranges, 5));
    leaf(c, 36, 10);
}

void melon(Canvas& c) {
    c.disc(32, 24, 30, shade(kGreens, 3));
    c.disc(32, 24, 26, shade(kGreens, 12));
    c.disc(32, 24, 23, shade(kReds, 8));
    // Wipes the upper part of the three discs and leaves a slice with a straight top edge.
    c.bar(0, 0, 63, 24, kBackgroundColour);
    for (int seed = 0; seed < 5; ++seed)
        c.bar(18 + 7 * seed, 32 + (seed % 2) * 6, 19 + 7 * seed, 34 + (seed % 2) * 6, 0);
}

void grapes(Canvas& c) {
    c.line(32, 12, 34, 4, shade(kBrowns, 3), 2);
    leaf(c, 42, 8);
    // Rows hold 4, 3, 2 and 1 grapes. Each row starts 6 pixels, half the spacing, further right,
    // from x = 14 at the top to x = 32 at the bottom.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column <= 3 - row; ++column) {
            c.ball(32 - (3 - row) * 6 + column * 12, 20 + row * 11, 7, kPurples);
        }
    }
}

void diamond(Canvas& c) {
    for (int y = 10; y <= 24; ++y)
        c.bar(32 - 12 - (y - 10), y, 32 + 12 + (y - 10), y, shade(kBlues, 9));
    for (int y = 25; y <= 58; ++y) {
        // Narrows from 26, the half width at which the upper part ends, to 0 at row 58, so the two
        // parts join and close in a point.
        int half = 26 - (y - 25) * 26 / 33;
        c.bar(32 - half, y, 32 + half, y, shade(kBlues, 6));
    }
    c.line(20, 10, 14, 24, shade(kBlues, 13));
    c.line(44, 10, 50, 24, shade(kBlues, 4));
    c.line(6, 24, 58, 24, shade(kBlues, 14));
    c.line(24, 25, 32, 58, shade(kBlues, 11));
    c.line(40, 25, 32, 58, shade(kBlues, 3));
}

using Draw = void (*)(Canvas&);
// The order has to match kSampleSymbols, as a drawing's index is its symbol's place in the set. A
// missing entry would be a null pointer, which the loop below would call.
constexpr std::array<Draw, kIconCount> kDrawings = {cherry, lemon,  bell,  barSymbol, seven,
                                                    plum,   orange, melon, grapes,    diamond};

}  // namespace

std::array<PixelGrid, kIconCount> drawSampleSymbols(const DriverFile& driver) {
    Canvas canvas(driver);
    std::array<PixelGrid, kIconCount> symbols{};
    for (size_t index = 0; index < kDrawings.size(); ++index) {
        canvas.clear();
        kDrawings[index](canvas);
        symbols[index] = canvas.picture();
    }
    return symbols;
}

PixelGrid drawSamplePicture(const DriverFile& driver) {
    Canvas c(driver);
    c.clear();
    c.disc(32, 30, 26, shade(kGreys, 10));
    // The background disc turns the first one into a ring, and the bar clears its lower part for
    // the legs. The left leg's columns 6 to 15 continue the ring, which spans 32 - 26 to 32 - 17.
    c.disc(32, 30, 17, kBackgroundColour);
    c.bar(0, 36, 63, 63, kBackgroundColour);
    c.bar(6, 36, 15, 56, shade(kGreys, 10));
    c.bar(48, 36, 57, 56, shade(kGreys, 10));
    c.bar(4, 56, 17, 60, shade(kGreys, 6));
    c.bar(46, 56, 59, 60, shade(kGreys, 6));
    for (int nail = 0; nail < 3; ++nail) {
        c.disc(10, 40 + 6 * nail, 1, shade(kGreys, 2));
        c.disc(53, 40 + 6 * nail, 1, shade(kGreys, 2));
    }
    c.disc(20, 12, 3, shade(kGreys, 15));
    return c.picture();
}

}  // namespace vld
