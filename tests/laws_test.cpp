// Laws the pictures keep, checked on random pictures from a fixed seed: operations that undo
// each other, shapes that are as symmetric as their geometry, a repaint that covers every pixel
// of a changed DAC entry, a colour match that finds each offered colour, and exported PNGs made
// of whole blocks.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/files/png_image.h"
#include "editor/files/reel_png.h"
#include "editor/screen/graphics_kernel.h"
#include "reeltool/colour_match.h"
#include "tests/test_support.h"

namespace vld {
namespace {

using Point = std::pair<int, int>;
using test::kLeft;
using test::kRight;

// Takes the generator by reference, so successive calls go on in its sequence and give different
// icons. The distribution works on int because the standard does not allow it for uint8_t. Icon
// coordinates start at 1.
PixelGrid randomIcon(std::mt19937& random) {
    PixelGrid icon;
    std::uniform_int_distribution<int> colour(0, 255);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) icon.at(x, y) = static_cast<uint8_t>(colour(random));
    }
    return icon;
}

// --- operations that give the icon back ----------------------------------------------------------

class IconLawTest : public test::ScreenTest {
  protected:
    std::mt19937 random{20261220};
    PixelGrid original;

    // The icon is replaced behind the editor's back, so the board has to be redrawn to show the
    // new one before a test starts to click.
    void SetUp() override {
        original = randomIcon(random);
        icon() = original;
        redrawBoard(ed);
    }
    // Only passes clicks on; the tests call run() before they look at the icon.
    void clickTimes(const Rect& button, uint8_t buttons, int times) {
        for (int n = 0; n < times; ++n) click(button, buttons);
    }
};

TEST_F(IconLawTest, RepeatsThatComeFullCircleGiveTheIconBack) {
    struct Case {
        const char* name;
        Rect button;
        uint8_t buttons;
        int times;
    };
    // The counts are how often each operation must be repeated to come full circle; a shift moves
    // by one line and wraps round, so it takes 64, the side of the icon. Each case leaves the
    // original behind for the next one.
    for (const Case& c : {Case{"flip top and bottom twice", layout::kFlipTopBottomButton, kLeft, 2},
                          Case{"flip left and right twice", layout::kFlipLeftRightButton, kLeft, 2},
                          Case{"rotate four times", layout::kRotateButton, kLeft, 4},
                          Case{"64 shifts left", layout::kShiftLeftRightButton, kLeft, 64},
                          Case{"64 shifts right", layout::kShiftLeftRightButton, kRight, 64},
                          Case{"64 shifts up", layout::kShiftUpDownButton, kLeft, 64},
                          Case{"64 shifts down", layout::kShiftUpDownButton, kRight, 64}}) {
        SCOPED_TRACE(c.name);
        // Stopping one short shows that the button does something. Without this check a button
        // with no effect would pass, as the icon would equal the original all along.
        clickTimes(c.button, c.buttons, c.times - 1);
        run();
        EXPECT_NE(icon(), original) << "one short of the full circle";
        clickTimes(c.button, c.buttons, 1);
        run();
        EXPECT_EQ(icon(), original);
    }
}

TEST_F(IconLawTest, TwoQuarterTurnsAreBothFlips) {
    // Half a turn takes (x, y) to (65 - x, 65 - y), which is also what the two flips do together,
    // so the direction of the turn does not matter. Pixel (1, 1) ends at (64, 64) either way.
    clickTimes(layout::kRotateButton, kLeft, 2);
    run();
    PixelGrid turned = icon();
    // The flips have to start from the same icon as the turns did, not from the turned one.
    icon() = original;
    redrawBoard(ed);
    click(layout::kFlipTopBottomButton);
    click(layout::kFlipLeftRightButton);
    run();
    EXPECT_EQ(icon(), turned);
}

TEST_F(IconLawTest, ALineInsertedAndDeletedAgainLeavesAllButThePushedOutLine) {
    std::uniform_int_distribution<int> line(1, kIconSize);
    for (bool rows : {true, false}) {
        for (uint8_t buttons : {kLeft, kRight}) {
            for (int round = 0; round < 4; ++round) {
                // The first round takes the very line that gets pushed out, 1 for left and 64 for
                // right, where nothing else has to move. The other rounds take a line at random.
                int at = round == 0 ? (buttons == kLeft ? 1 : kIconSize) : line(random);
                SCOPED_TRACE((rows ? "row " : "column ") + std::to_string(at) +
                             (buttons == kLeft ? " left" : " right"));
                icon() = original;
                redrawBoard(ed);
                const Rect& button = rows ? layout::kRowsButton : layout::kColumnsButton;
                // The order matters: Yes inserts and No then deletes at the same line. With left
                // at row 10, rows 2 to 10 move to 1 to 9 and row 1 is lost; the deletion moves
                // them back and leaves row 1 as background.
                for (const Rect& answer : {layout::kYesButton, layout::kNoButton}) {
                    click(button);
                    click(answer);
                    // Only the coordinate across the line counts, y for a row and x for a column;
                    // 30 is just some cell along it.
                    clickCell(rows ? 30 : at, rows ? at : 30, buttons);
                }
                run();
                // Left pushes out line 1, right line 64; background comes in in its place.
                int lost = buttons == kLeft ? 1 : kIconSize;
                PixelGrid expected = original;
                // k runs along the lost line, so it is the x of a row and the y of a column.
                for (int k = 1; k <= kIconSize; ++k)
                    (rows ? expected.at(k, lost) : expected.at(lost, k)) = kBackgroundColour;
                EXPECT_EQ(icon(), expected);
            }
        }
    }
}

// --- shapes ------------------------------------------------------------------------------------

std::set<Point> pixelsOf(const Framebuffer& screen, uint8_t colour) {
    // Looks at the whole screen, so a stray pixel far from the shape is found too. Being a set, it
    // does not tell whether a pixel was drawn more than once.
    std::set<Point> pixels;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (screen.at(x, y) == colour) pixels.insert({x, y});
        }
    }
    return pixels;
}

class ShapeLawTest : public ::testing::Test {
  protected:
    test::EditorFixture fixture;
    // Refers into the fixture, which therefore has to be declared first.
    GraphicsKernel& gfx = fixture.ed.gfx;
    std::mt19937 random{4711};
    static constexpr uint8_t kInk = 77;

    // Clears the screen first, so that the result holds this shape alone, and sets both the line
    // and the fill colour, so that it serves outlines and filled shapes alike. The ink must differ
    // from the colour of the cleared screen.
    std::set<Point> drawn(const std::function<void()>& draw) {
        gfx.clearScreen();
        gfx.setDrawColour(kInk);
        gfx.setSolidFill(kInk);
        draw();
        return pixelsOf(fixture.machine.screen(), kInk);
    }
    int coordinate(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    }
};

TEST_F(ShapeLawTest, ALineReachesBothEndsStaysInItsBoxAndLeavesNoGap) {
    for (int round = 0; round < 200; ++round) {
        int x1 = coordinate(100, 300), y1 = coordinate(100, 300);
        // One round in eight is vertical and one in eight horizontal, as random ends would seldom
        // give either.
        int x2 = round % 8 == 0 ? x1 : coordinate(100, 300),
            y2 = round % 8 == 1 ? y1 : coordinate(100, 300);
        SCOPED_TRACE(std::to_string(x1) + "," + std::to_string(y1) + " to " + std::to_string(x2) +
                     "," + std::to_string(y2));
        std::set<Point> line = drawn([&] { gfx.plotLine(x1, y1, x2, y2); });
        EXPECT_TRUE(line.count({x1, y1}) && line.count({x2, y2})) << "both ends";
        // From (100, 100) to (110, 104) that is 10 + 1 = 11 pixels. A doubled corner or a missing
        // step would change the count.
        EXPECT_EQ(line.size(), size_t(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1))
            << "one pixel on each step of the longer axis";
        for (auto [x, y] : line) {
            ASSERT_TRUE(x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) &&
                        y <= std::max(y1, y2))
                << x << "," << y << " outside the box of its ends";
            // A line whose ends coincide is a single pixel and has no neighbour to touch.
            bool touches = line.size() == 1;
            for (int dy = -1; dy <= 1; ++dy) {
                // Looks at the eight pixels around this one; the test on dx and dy keeps it from
                // counting itself.
                for (int dx = -1; dx <= 1; ++dx)
                    touches |= (dx || dy) && line.count({x + dx, y + dy});
            }
            ASSERT_TRUE(touches) << x << "," << y << " stands alone";
        }
    }
}

TEST_F(ShapeLawTest, ARectangleIsItsOutlineAndABarItsInsideExactly) {
    for (int round = 0; round < 50; ++round) {
        // The corners come in any order, so x1 may lie right of x2 or y1 below y2, and the kernel
        // has to draw the same shape. The expected sets are built from the smaller and larger of
        // each pair.
        int x1 = coordinate(100, 300), y1 = coordinate(100, 300);
        int x2 = coordinate(100, 300), y2 = coordinate(100, 300);
        SCOPED_TRACE(std::to_string(x1) + "," + std::to_string(y1) + " to " + std::to_string(x2) +
                     "," + std::to_string(y2));
        std::set<Point> outline, inside;
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
                inside.insert({x, y});
                // When the corners share a column or a row, all the pixels are outline and both
                // sets are the same.
                if (x == x1 || x == x2 || y == y1 || y == y2) outline.insert({x, y});
            }
        }
        EXPECT_EQ(drawn([&] { gfx.drawRectangle(x1, y1, x2, y2); }), outline);
        EXPECT_EQ(drawn([&] { gfx.fillBar(x1, y1, x2, y2); }), inside);
    }
}

// A circle and a disc are the same under both mirrors and the swap of the axes, reach exactly
// the radius on each axis, and a disc is one run on each row, holding its circle.
TEST_F(ShapeLawTest, CirclesAndDiscsAreSymmetricAndReachTheirRadius) {
    // The middle of the 640 x 480 screen, so that even radius 70 stays clear of the edges and
    // nothing is cut off.
    const int cx = 320, cy = 240;
    for (int radius = 0; radius <= 70; ++radius) {
        SCOPED_TRACE("radius " + std::to_string(radius));
        std::set<Point> circle = drawn([&] { gfx.plotCircle(cx, cy, radius); });
        std::set<Point> disc = drawn([&] { gfx.plotDisc(cx, cy, radius); });
        for (const std::set<Point>* shape : {&circle, &disc}) {
            // The bounds start at the centre and only grow outwards, so radius 0 is expected to
            // reach no further than the centre itself.
            int left = cx, right = cx, top = cy, bottom = cy;
            for (auto [x, y] : *shape) {
                int dx = x - cx, dy = y - cy;
                // The two mirrors and the swap of the axes are enough: the other symmetries of the
                // eight follow by applying them one after another, since each pixel of the shape
                // is tested.
                ASSERT_TRUE(shape->count({cx - dx, y}) && shape->count({x, cy - dy}) &&
                            shape->count({cx + dy, cy + dx}))
                    << "the mirror images of " << x << "," << y;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
            EXPECT_EQ(std::vector({left, right, top, bottom}),
                      std::vector({cx - radius, cx + radius, cy - radius, cy + radius}));
        }
        for (const Point& p : circle) ASSERT_TRUE(disc.count(p)) << "the disc holds its outline";
        for (int y = cy - radius; y <= cy + radius; ++y) {
            int first = cx, last = cx, count = 0;
            for (int x = cx - radius; x <= cx + radius; ++x) {
                if (!disc.count({x, y})) continue;
                // The count is still 0 only at the first pixel found, so first is set once while
                // last moves on with each further pixel.
                if (!count++) first = x;
                last = x;
            }
            // A run from 317 to 323 has 7 pixels; a hole in it would give 6. An empty row fails as
            // well, as 0 is not 320 - 320 + 1, so the disc must have a pixel on each row of its
            // height.
            ASSERT_EQ(count, last - first + 1) << "row " << y << " has a gap";
        }
    }
}

// --- what a DAC change shows -------------------------------------------------------------------

TEST(RepaintLawTest, AChangedEntryIsShownWhereverItIsUsed) {
    std::mt19937 random(99);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    ScriptedMachine machine;
    Framebuffer& screen = machine.screen();
    // Stays in step with what the machine was given, since each change made here is passed on at
    // once.
    DacTable dac{};
    for (int step = 0; step < 300; ++step) {
        // With only eight colours an entry is soon used in several places drawn at different
        // times, which is where a repaint could miss one.
        auto colour = static_cast<uint8_t>(pick(0, 7));
        switch (pick(0, 4)) {
            case 0: {  // a run across a row, as a text line or a bar draws
                int y = pick(0, kScreenHeight - 1), x1 = pick(0, kScreenWidth - 1);
                int x2 = std::min(kScreenWidth - 1, x1 + pick(0, 300));
                // std::fill stops before its end, hence the + 1, whereas touch takes the last
                // pixel itself. The run is cut at the right edge of the screen.
                std::fill(screen.row(y) + x1, screen.row(y) + x2 + 1, colour);
                screen.touch(x1, y, x2, y);
                break;
            }
            case 1: {  // a single pixel, often on an edge of the screen
                // In one case out of four the column is 0 or 639, and the row below is chosen
                // likewise and independently, so corners come up as well.
                int x = pick(0, 3) ? pick(0, kScreenWidth - 1) : pick(0, 1) * (kScreenWidth - 1);
                int y = pick(0, 3) ? pick(0, kScreenHeight - 1) : pick(0, 1) * (kScreenHeight - 1);
                screen.row(y)[x] = colour;
                screen.touch(x, y, x, y);
                break;
            }
            case 2:  // a frame that shows what was drawn
                // After a frame the pixels drawn before it are no longer new, yet a later DAC
                // change must still show them anew. Remembering only what was drawn since the last
                // frame would not be enough.
                machine.waitRetrace();
                break;
            case 3:
                // One colour over the whole screen removes all the others, so the areas in use can
                // become small again instead of only growing.
                if (pick(0, 20) == 0) {  // now and then a whole new screen
                    screen.pixels.fill(colour);
                    screen.touchAll();
                }
                break;
            default: {
                // Adding 1 modulo 64 keeps the value in the DAC's range and makes it differ from
                // the one before, so each load is a real change of that entry.
                dac[colour].red = static_cast<uint8_t>((dac[colour].red + 1) % 64);
                machine.loadDac(dac, colour, 1);
                const PixelRect& shown = machine.lastShown;
                for (int y = 0; y < kScreenHeight; ++y) {
                    for (int x = 0; x < kScreenWidth; ++x) {
                        // Only pixels that use the changed entry have to lie in the area shown. An
                        // area larger than needed passes too.
                        if (screen.at(x, y) != colour) continue;
                        ASSERT_TRUE(x >= shown.x1 && x <= shown.x2 && y >= shown.y1 &&
                                    y <= shown.y2)
                            << "step " << step << ": entry " << int(colour) << " at " << x << ","
                            << y << " is not shown anew";
                    }
                }
            }
        }
    }
}

// --- colour matching ---------------------------------------------------------------------------
// OKLab worked out here on its own, in double precision, to check the matcher against.

struct ReferenceLab {
    double l, a, b;
};
// sRGB value to linear light, both from 0 to 1, with the straight piece near black that the
// standard defines.
double linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The inverse of linear(). Negative light, which a point outside sRGB can give, takes the straight
// piece and stays negative, so the power is not asked for a root of a negative number.
double encoded(double c) {
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}
// Goes from linear light to three cone responses, takes their cube roots and mixes those into L, a
// and b. For white each response is 1, as the factors in each row add up to 1, which gives L = 1
// and a and b of about 0.
ReferenceLab referenceLab(const Rgb8& colour) {
    double r = linear(colour.red / 255.0), g = linear(colour.green / 255.0),
           b = linear(colour.blue / 255.0);
    double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}
// The sRGB colour of an OKLab point, when it has one.
std::optional<Rgb8> fromOkLab(const ReferenceLab& lab) {
    // Undoes referenceLab() backwards: the cone roots first, then their cubes, then linear light.
    double l = std::pow(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3);
    double m = std::pow(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3);
    double s = std::pow(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3);
    double rgb[3] = {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
                     -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
                     -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
    uint8_t out[3];
    for (int k = 0; k < 3; ++k) {
        double value = std::round(encoded(rgb[k]) * 255);
        // Tested after rounding, so a value up to half a step outside the range still counts as 0
        // or 255. Written as a negation, the test also turns away a value that is not a number.
        if (!(value >= 0 && value <= 255)) return {};
        out[k] = static_cast<uint8_t>(value);
    }
    return Rgb8{out[0], out[1], out[2]};
}
double distance(const ReferenceLab& p, const ReferenceLab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

// Each offered colour is found for itself, and for itself moved along L, a or b by a third of
// the way to its nearest neighbour, so the move is too small to reach any other.
TEST(ColourMatchLawTest, EveryOfferedColourIsFoundAlsoALittleOffAlongEachAxis) {
    test::EditorScreenFixture fixture;
    Palette8 palette = shownColours(fixture.ed.palette);
    NearestColour matcher(palette);
    int shifted = 0;
    // 224 entries are tried here and in the search for the neighbour below; the palette itself has
    // more.
    for (int entry = 0; entry < 224; ++entry) {
        SCOPED_TRACE("colour " + std::to_string(entry));
        const Rgb8& colour = palette[static_cast<size_t>(entry)];
        // Compares the colours and not the entry numbers, because two entries may hold the same
        // colour and either is a right answer.
        EXPECT_EQ(palette[matcher.nearest(colour)], colour);
        ReferenceLab lab = referenceLab(colour);
        double neighbour = 1e9;
        for (int other = 0; other < 224; ++other) {
            // Entries of the same colour are passed over; they would make the distance 0 and rule
            // out any move.
            if (!(palette[static_cast<size_t>(other)] == colour))
                neighbour = std::min(
                    neighbour, distance(lab, referenceLab(palette[static_cast<size_t>(other)])));
        }
        // At this limit the move is 0.01, while any other colour stays at least 0.03 - 0.01 = 0.02
        // away. That gap has to absorb the rounding to 8 bits.
        if (neighbour < 0.03) continue;  // too close for an 8-bit step to keep the move small
        for (int axis = 0; axis < 3; ++axis) {
            for (double sign : {-1.0, 1.0}) {
                ReferenceLab moved = lab;
                (axis == 0 ? moved.l : axis == 1 ? moved.a : moved.b) += sign * neighbour / 3;
                std::optional<Rgb8> near = fromOkLab(moved);
                // The moved point has no sRGB colour, as happens near black, white and the
                // strongest colours, so there is nothing to look up.
                if (!near) continue;
                ++shifted;
                EXPECT_EQ(palette[matcher.nearest(*near)], colour)
                    << "moved along "
                    << "Lab"[axis] << " by " << sign * neighbour / 3;
            }
        }
    }
    // There are at most 224 * 6 = 1344 moves. Were nearly all of them skipped, the loop would
    // check little without this line noticing.
    EXPECT_GT(shifted, 224) << "most colours have room to move";
}

// --- exported pictures -------------------------------------------------------------------------

TEST(ExportLawTest, AtEveryScaleEachIconPixelIsAWholeSquareBlock) {
    std::mt19937 random(7);
    test::EditorScreenFixture fixture;
    IconSet& icons = fixture.ed.icons;
    // The generator runs on from icon to icon, so their contents differ and a file holding the
    // wrong icon would be noticed.
    for (int number = 1; number <= kIconCount; ++number) icons.icon(number) = randomIcon(random);
    for (int scale = 1; scale <= 16; ++scale) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        std::vector<NamedFile> files =
            reelSetPngs(icons, shownColours(fixture.ed.palette), "t", scale);
        // One icon is decoded at each scale, chosen at random, although all of them are exported.
        int number = std::uniform_int_distribution<int>(1, kIconCount)(random);
        char name[16];
        // The number has two digits in the name, so icon 3 is looked up as t-03.png.
        std::snprintf(name, sizeof name, "t-%02d.png", number);
        auto file =
            std::find_if(files.begin(), files.end(), [&](auto& f) { return f.name == name; });
        ASSERT_NE(file, files.end()) << name;
        // 64 * 16 is the side of the picture at the largest scale, so the same bounds fit all the
        // scales.
        PngDecoding decoded = decodePng(file->bytes, 64 * 16, 64 * 16);
        // This has to stop the test before the image is used below, because a failed decoding has
        // none.
        ASSERT_TRUE(decoded.image && decoded.image->indexed) << decoded.error;
        const PngImage& image = *decoded.image;
        ASSERT_EQ(image.width, 64 * scale);
        ASSERT_EQ(image.height, 64 * scale);
        ASSERT_EQ(image.paletteSize, 256) << "icons may hold any of the 256 values";
        for (size_t entry = 0; entry < 256; ++entry)
            ASSERT_EQ(image.palette[entry], shownColours(fixture.ed.palette)[entry])
                << "entry " << entry;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // The division maps each block of scale x scale pixels to one icon pixel, counted
                // from 1. At scale 3, x = 3, 4 and 5 all give 3 / 3 + 1 = 2.
                ASSERT_EQ(image.indices[static_cast<size_t>(y * image.width + x)],
                          icons.icon(number).at(x / scale + 1, y / scale + 1))
                    << "pixel " << x << "," << y << " of " << name;
            }
        }
    }
}

}  // namespace
}  // namespace vld
