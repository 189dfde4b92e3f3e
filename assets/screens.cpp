/*
 * Paints the editor screen and the title screen onto a graphics kernel with bars, lines and text,
 * and returns the palette that belongs to each picture. Both clear the whole screen first and then
 * work from back to front, since later shapes cover earlier ones. The editor's buttons come from a
 * table generated out of buttons.def: each gets a raised face and then either its pictogram or its
 * centred label. The helpers share the kernel's colour and fill settings and set what they need
 * themselves, leaving it changed afterwards.
 */
#include "assets/screens.h"

#include <string_view>
#include <vector>

#include "assets/palettes.h"
#include "assets/symbols.h"
#include "editor/core/icon_set.h"
#include "editor/core/layout.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

namespace {

constexpr uint8_t kFace =
    7;  // the colour a pressed button leaves on its face's right and bottom edge
constexpr uint8_t kInk = ui::kButtonText;

void bar(GraphicsKernel& gfx, const Rect& r, uint8_t colour) {
    gfx.setSolidFill(colour);
    gfx.fillBar(r.x1, r.y1, r.x2, r.y2);
}

void outline(GraphicsKernel& gfx, const Rect& r, uint8_t colour) {
    gfx.setDrawColour(colour);
    gfx.drawRectangle(r.x1, r.y1, r.x2, r.y2);
}

// Puts the text size back to 1 at the end, so that a large caption does not carry over into later
// drawing on the same kernel.
void text(GraphicsKernel& gfx, int x, int y, std::string_view line, uint8_t colour, int size = 1) {
    gfx.setTextSize(TextDirection::Horizontal, size);
    gfx.setDrawColour(colour);
    gfx.drawText(x, y, line);
    gfx.setTextSize(TextDirection::Horizontal, 1);
}

// Lines of text centred in the rectangle.
void centredLines(GraphicsKernel& gfx, const Rect& r, const std::vector<std::string_view>& lines,
                  uint8_t colour, int size = 1) {
    // Lines are 9 * size apart, 8 for the characters and 1 for the gap, and the gap after the last
    // line is taken off: two lines at size 1 are 17 pixels high.
    int height = static_cast<int>(lines.size()) * 9 * size - size;
    int y = (r.y1 + r.y2 + 1 - height) / 2;
    for (std::string_view line : lines) {
        int width = static_cast<int>(line.size()) * 8 * size;
        text(gfx, (r.x1 + r.x2 + 1 - width) / 2, y, line, colour, size);
        y += 9 * size;
    }
}

// A button as the editor leaves it after a press: a dark edge on its own rectangle, two
// pixels of white top and left and of dark grey bottom and right, and the face inside.
void raisedButton(GraphicsKernel& gfx, const Rect& r) {
    // The fill covers the whole rectangle, so it must come before the edge and the bevel.
    bar(gfx, r, kFace);
    outline(gfx, r, ui::kButtonEdge);
    // Grey goes down before white in each round, so white wins the two corner pixels they share,
    // at the top right and the bottom left.
    for (int i = 1; i <= 2; ++i) {
        gfx.setDrawColour(8);
        gfx.plotLine(r.x1 + i, r.y2 - i, r.x2 - 1, r.y2 - i);
        gfx.plotLine(r.x2 - i, r.y1 + i, r.x2 - i, r.y2 - 1);
        gfx.setDrawColour(15);
        gfx.plotLine(r.x1 + i, r.y1 + i, r.x2 - i, r.y1 + i);
        gfx.plotLine(r.x1 + i, r.y1 + i, r.x1 + i, r.y2 - i);
    }
}

struct Centre {
    int x, y;
};
// With an even number of pixels across, the halved sum lands on the left or upper of the two
// middle ones: edges 10 and 45 give 27.
Centre centreOf(const Rect& r) {
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
}

// --- pictograms of the tools, drawn inside the face (30 x 30 pixels) -------------------------

void pencil(GraphicsKernel& gfx, const Rect& r) {
    Centre c = centreOf(r);
    gfx.setDrawColour(kInk);
    // Five copies of the slanted line, each moved one pixel sideways, make the thick shaft; the
    // coloured line that follows runs along its middle and has to be drawn after them.
    for (int width = -2; width <= 2; ++width)
        gfx.plotLine(c.x - 7 + width, c.y + 5, c.x + 6 + width, c.y - 8);
    gfx.setDrawColour(shade(11, 9));
    gfx.plotLine(c.x - 7, c.y + 5, c.x + 6, c.y - 8);
    gfx.setDrawColour(kInk);
    gfx.plotLine(c.x - 10, c.y + 9, c.x - 8, c.y + 6);
    gfx.plotPixel(c.x - 10, c.y + 9, kInk);
}

void lineTool(GraphicsKernel& gfx, const Rect& r) {
    gfx.setDrawColour(kInk);
    gfx.plotLine(r.x1 + 8, r.y2 - 9, r.x2 - 10, r.y1 + 8);
    bar(gfx, {r.x1 + 6, r.y2 - 11, r.x1 + 9, r.y2 - 8}, shade(1, 8));
    bar(gfx, {r.x2 - 11, r.y1 + 6, r.x2 - 8, r.y1 + 9}, shade(1, 8));
}

void boxTool(GraphicsKernel& gfx, const Rect& r) {
    outline(gfx, {r.x1 + 8, r.y1 + 9, r.x2 - 9, r.y2 - 10}, kInk);
}

void blockTool(GraphicsKernel& gfx, const Rect& r) {
    bar(gfx, {r.x1 + 8, r.y1 + 9, r.x2 - 9, r.y2 - 10}, kInk);
}

void circleTool(GraphicsKernel& gfx, const Rect& r) {
    Centre c = centreOf(r);
    gfx.setDrawColour(kInk);
    gfx.plotCircle(c.x, c.y, 10);
}

void wholeTool(GraphicsKernel& gfx, const Rect& r) {
    Centre c = centreOf(r);
    gfx.setDrawColour(kInk);
    gfx.setSolidFill(kInk);
    gfx.plotDisc(c.x, c.y, 10);
}

void fillTool(GraphicsKernel& gfx, const Rect& r) {
    // The paint pot the pointer turns into over the board.
    PointerShape pot = fillPointerShape();
    Centre c = centreOf(r);
    // The shape is one string of cells, 16 to a row: cell 35 is row 2, column 3. Cells that are
    // neither '#' nor 'x' are left alone, so the button's face shows through.
    for (size_t cell = 0; cell < pot.size(); ++cell) {
        int x = c.x - 8 + static_cast<int>(cell % 16), y = c.y - 6 + static_cast<int>(cell / 16);
        if (pot[cell] == '#') gfx.plotPixel(x, y, kInk);
        if (pot[cell] == 'x') gfx.plotPixel(x, y, shade(6, 9));
    }
}

void sprayTool(GraphicsKernel& gfx, const Rect& r) {
    Centre c = centreOf(r);
    // The fixed seed gives the same dots on every run, so the picture can be reproduced. The
    // arithmetic is unsigned, where overflow simply wraps.
    uint32_t seed = 7;
    for (int dot = 0; dot < 40; ++dot) {
        seed = seed * 1103515245u + 12345u;
        int dx = static_cast<int>((seed >> 8) % 21) - 10,
            dy = static_cast<int>((seed >> 16) % 21) - 10;
        // Offsets run from -10 to 10 in both directions; those outside the circle of radius 10 are
        // dropped, so 40 is an upper limit. Dots 0, 3, 6 and so on take the red shade, the others
        // the ink.
        if (dx * dx + dy * dy <= 100)
            gfx.plotPixel(c.x + dx, c.y + dy, dot % 3 ? kInk : shade(1, 8));
    }
}

void checkerTool(GraphicsKernel& gfx, const Rect& r) {
    Centre c = centreOf(r);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Squares are 4 pixels wide and the block reaches from 10 left of the centre to 9
            // right of it. An even sum of row and column takes the ink, so all four corners are
            // dark.
            bar(gfx,
                {c.x - 10 + 4 * column, c.y - 10 + 4 * row, c.x - 7 + 4 * column,
                 c.y - 7 + 4 * row},
                (row + column) % 2 ? 15 : kInk);
        }
    }
}

// The current file's button: the box its name is written into.
void labelBox(GraphicsKernel& gfx, const Rect&) {
    // The box has a fixed rectangle of its own; the unnamed parameter is there only to fit the
    // Pictogram signature.
    bar(gfx, layout::kLabelBox, 7);
}

void stampTool(GraphicsKernel& gfx, const Rect& r) {
    // Moving the rectangle up by 4 lifts the large letter off the middle and leaves room for the
    // small caption below it.
    centredLines(gfx, {r.x1, r.y1 - 4, r.x2, r.y2 - 4}, {"A"}, kInk, 2);
    centredLines(gfx, {r.x1, r.y1 + 17, r.x2, r.y2 + 1}, {"Chr"}, kInk);
}

using Pictogram = void (*)(GraphicsKernel&, const Rect&);

// A button shows either text or a drawing: a null pictogram means that the label lines are centred
// on the face.
struct ButtonFace {
    Rect area;
    std::vector<std::string_view> label;
    Pictogram pictogram = nullptr;
};

// clang-format off
#define VLD_BUTTON(name, x1, y1, x2, y2, face, press) ButtonFace{layout::name, face},
// Both macros expand to the last two members of ButtonFace, so an entry's single face argument
// turns into two initialisers after the rectangle. The coordinates and the press argument are
// dropped here, as the area comes from the layout constant of the same name.
#define VLD_TEXT(...) {__VA_ARGS__}, nullptr
#define VLD_DRAWN(drawing) {}, drawing
// clang-format on
const std::vector<ButtonFace>& buttonFaces() {
    static const std::vector<ButtonFace> faces = {
#include "editor/core/buttons.def"
    };
    return faces;
}
#undef VLD_BUTTON
#undef VLD_TEXT
#undef VLD_DRAWN

void drawSwatchGrid(GraphicsKernel& gfx) {
    const Rect& panel = layout::kPalettePanel;
    gfx.setDrawColour(kGridColour);
    for (int column = 0; column <= 4; ++column) {
        int x = panel.x1 + layout::kSwatchPitch * column;
        gfx.plotLine(x, panel.y1, x, panel.y2);
    }
    for (int row = 0; row <= 16; ++row) {
        int y = panel.y1 + layout::kSwatchPitch * row;
        gfx.plotLine(panel.x1, y, panel.x2, y);
    }
}

// The indicator cells: closed 236 outlines around the given points, in the starting colours.
void indicatorCell(GraphicsKernel& gfx, int x, int y, uint8_t colour) {
    // The point is not the middle of the cell: it has 11 pixels on either side but 4 above and 13
    // below, which makes the cell 23 x 18.
    Rect cell{x - 11, y - 4, x + 11, y + 13};
    bar(gfx, cell, colour);
    outline(gfx, cell, kGridColour);
}

// A sunken frame: dark top and left, light bottom and right, as around the board.
void sunkenFrame(GraphicsKernel& gfx, const Rect& r) {
    gfx.setDrawColour(ui::kButtonEdge);
    gfx.plotLine(r.x1, r.y1, r.x2, r.y1);
    gfx.plotLine(r.x1, r.y1, r.x1, r.y2);
    // The light lines come second and so take the top right and bottom left corners, which both
    // pairs of lines touch.
    gfx.setDrawColour(8);
    gfx.plotLine(r.x1, r.y2, r.x2, r.y2);
    gfx.plotLine(r.x2, r.y1, r.x2, r.y2);
}

}  // namespace

std::array<uint8_t, 768> drawEditorScreen(GraphicsKernel& gfx) {
    gfx.setSolidFill(ui::kScreenBackground);
    gfx.fillBar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
    sunkenFrame(gfx, {3, 3, 455, 455});
    bar(gfx, layout::kBoard, kBackgroundColour);
    for (const ButtonFace& face : buttonFaces()) {
        // The face fills the button's whole area, so the pictogram or label can only go on after
        // it.
        raisedButton(gfx, face.area);
        if (face.pictogram) face.pictogram(gfx, face.area);
        if (!face.pictogram) centredLines(gfx, face.area, face.label, kInk);
    }
    sunkenFrame(gfx, {507, 10, 631, 104});
    bar(gfx, layout::kMessagePanel, 0);
    sunkenFrame(gfx, {572, 158, 637, 223});
    bar(gfx, layout::kPreview, kBackgroundColour);
    sunkenFrame(gfx, {6, 459, 398, 474});
    bar(gfx, layout::kDescriptionBar, 8);
    drawSwatchGrid(gfx);
    indicatorCell(gfx, layout::kLeftIndicatorX, layout::kLeftIndicatorY, 0);
    indicatorCell(gfx, layout::kRightIndicatorX, layout::kRightIndicatorY, 15);
    return editorPalette();
}

std::array<uint8_t, 768> drawTitleScreen(GraphicsKernel& gfx,
                                         const std::array<PixelGrid, kIconCount>& symbols) {
    gfx.setSolidFill(ui::kTitleBackground);
    gfx.fillBar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
    // Drawn in 254 these frames stand white while the rest of the screen is black, before
    // the name fades in yellow (entry 14) and the line below it green (entry 96).
    centredLines(gfx, {0, 24, 639, 64}, {"VELDAMOR"}, 14, 4);
    // On a screen 640 wide the three reels and two gaps take 3 * 128 + 2 * 24 = 432 pixels; half
    // of the remaining 208 puts the first reel at 104.
    constexpr int kReelTop = 92, kReelSize = 128, kReelGap = 24;
    constexpr int kReelLeft = (kScreenWidth - 3 * kReelSize - 2 * kReelGap) / 2;
    constexpr std::array<int, 3> kShown = {0, 2, 4};  // cherry, bell, seven
    for (int reel = 0; reel < 3; ++reel) {
        int left = kReelLeft + reel * (kReelSize + kReelGap);
        // The frame stands 4 pixels out on each side: 2 stay in the marker colour, and the smaller
        // bar darkens the rest before the symbol covers the middle.
        Rect frame{left - 4, kReelTop - 4, left + kReelSize + 3, kReelTop + kReelSize + 3};
        bar(gfx, frame, kMarkerColour);
        bar(gfx, {frame.x1 + 2, frame.y1 + 2, frame.x2 - 2, frame.y2 - 2}, ui::kButtonEdge);
        const PixelGrid& symbol = symbols[static_cast<size_t>(kShown[static_cast<size_t>(reel)])];
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x) {
                // Each icon pixel becomes a 2 x 2 square. Grid coordinates count from 1, so x = 1
                // covers left and left + 1, and x = 64 ends at left + 127.
                bar(gfx,
                    {left + 2 * (x - 1), kReelTop + 2 * (y - 1), left + 2 * x - 1,
                     kReelTop + 2 * y - 1},
                    symbol.at(x, y));
            }
        }
    }
    centredLines(gfx, {0, 236, 639, 256}, {"the reel symbol editor"}, 96, 2);
    centredLines(gfx, {0, 268, 639, 284}, {"made by the VELDAMOR developers"}, 7);
    for (const Rect& button : {layout::kTitleStartButton, layout::kTitlePrintButton})
        raisedButton(gfx, button);
    centredLines(gfx, layout::kTitleStartButton, {"START"}, kInk);
    centredLines(gfx, layout::kTitlePrintButton, {"ORDER", "FORM"}, kInk);
    centredLines(gfx, {0, 410, 639, 430}, {"Esc leaves"}, 8);
    // The title changes its own copy, so the editor's palette keeps its entry 96. An entry takes
    // three bytes, red, green and blue, which puts entry 96 at 288 to 290.
    std::array<uint8_t, 768> palette = editorPalette();
    // The title's own 96 ends green, as its fade leaves it.
    palette[3 * 96] = 40;
    palette[3 * 96 + 1] = 220;
    palette[3 * 96 + 2] = 80;
    return palette;
}

}  // namespace vld
