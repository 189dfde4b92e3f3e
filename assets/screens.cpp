#include "assets/screens.h"

#include <string_view>

#include "assets/palettes.h"
#include "editor/document/icon_set.h"
#include "editor/shell/screen_layout.h"

namespace vld {

namespace {

void bar(GraphicsKernel& gfx, const Rect& r, uint8_t colour) {
    gfx.setSolidFill(colour);
    gfx.fillBar(r.x1, r.y1, r.x2, r.y2);
}

void outline(GraphicsKernel& gfx, const Rect& r, uint8_t colour) {
    gfx.setDrawColour(colour);
    gfx.drawRectangle(r.x1, r.y1, r.x2, r.y2);
}

void centredText(GraphicsKernel& gfx, const Rect& r, std::string_view text, uint8_t colour,
                 int size = 1) {
    gfx.setTextSize(TextDirection::Horizontal, size);
    int width = static_cast<int>(text.size()) * 8 * size;
    gfx.setDrawColour(colour);
    gfx.drawText((r.x1 + r.x2 + 1 - width) / 2, (r.y1 + r.y2 + 1 - 8 * size) / 2, text);
    gfx.setTextSize(TextDirection::Horizontal, 1);
}

// A button as the editor draws it after a press: a dark edge on its own rectangle, a white
// top and left, a dark grey bottom and right, two pixels each.
void raisedButton(GraphicsKernel& gfx, const Rect& r, std::string_view label) {
    bar(gfx, r, ui::kButtonFace);
    outline(gfx, r, ui::kButtonEdge);
    for (int i = 1; i <= 2; ++i) {
        gfx.setDrawColour(8);
        gfx.plotLine(r.x1 + i, r.y2 - i, r.x2 - 1, r.y2 - i);
        gfx.plotLine(r.x2 - i, r.y1 + i, r.x2 - i, r.y2 - 1);
        gfx.setDrawColour(15);
        gfx.plotLine(r.x1 + i, r.y1 + i, r.x2 - i, r.y1 + i);
        gfx.plotLine(r.x1 + i, r.y1 + i, r.x1 + i, r.y2 - i);
    }
    centredText(gfx, r, label, ui::kButtonText);
}

struct ButtonFace {
    Rect area;
    std::string_view label;
};

constexpr ButtonFace kFaces[] = {
    {layout::kLoadButton, "Load"},
    {layout::kSaveButton, "Save"},
    {layout::kDirButton, "Dir"},
    {layout::kClearPanelButton, "Clr"},
    {layout::kDrawTool, "Drw"},
    {layout::kLineTool, "Lin"},
    {layout::kBoxTool, "Box"},
    {layout::kBlockTool, "Blk"},
    {layout::kCircleTool, "Cir"},
    {layout::kWholeTool, "Dsc"},
    {layout::kFillTool, "Fil"},
    {layout::kShiftLeftRightButton, "<>"},
    {layout::kShiftUpDownButton, "^v"},
    {layout::kSprayButton, "Spr"},
    {layout::kFlipTopBottomButton, "FlV"},
    {layout::kFlipLeftRightButton, "FlH"},
    {layout::kRotateButton, "Rot"},
    {layout::kSwapIconsButton, "SwI"},
    {layout::kSwapColourButton, "SwC"},
    {layout::kRowsButton, "Row"},
    {layout::kCopyButton, "Cpy"},
    {layout::kPasteButton, "Pst"},
    {layout::kColumnsButton, "Col"},
    {layout::kDescriptionButton, "Dsc"},
    {layout::kStampButton, "Chr"},
    {layout::kCheckerButton, "Chk"},
    {layout::kZvkButton, "ZVK"},
    {layout::kPcxButton, "PCX"},
    {layout::kZapButton, "Zap"},
    {layout::kNukeButton, "Nuk"},
    {layout::kUndoButton, "Und"},
    {layout::kPrintButton, "Prn"},
    {layout::kPickColourButton, "Clr"},
    {layout::kQuitButton, "Qut"},
    {layout::kYesButton, "Y"},
    {layout::kNoButton, "N"},
    {layout::kIconSwitchButton, "<>"},
    {layout::kPalettePageButton, "<>"},
};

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

void indicatorCell(GraphicsKernel& gfx, int x, int y, uint8_t colour) {
    Rect cell{x - 11, y - 4, x + 11, y + 12};
    bar(gfx, cell, colour);
    outline(gfx, cell, kGridColour);
}

}  // namespace

std::array<uint8_t, 768> drawEditorScreen(GraphicsKernel& gfx) {
    gfx.setSolidFill(ui::kScreenBackground);
    gfx.fillBar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
    bar(gfx, layout::kBoard, kBackgroundColour);
    for (const ButtonFace& face : kFaces)
        raisedButton(gfx, face.area, face.label);
    bar(gfx, layout::kMessagePanel, 0);
    bar(gfx, layout::kCurrentFileButton, ui::kButtonFace);
    outline(gfx, layout::kCurrentFileButton, ui::kButtonEdge);
    bar(gfx, layout::kLabelBox, 7);
    bar(gfx, layout::kPreview, kBackgroundColour);
    bar(gfx, layout::kDescriptionBar, 8);
    drawSwatchGrid(gfx);
    indicatorCell(gfx, layout::kLeftIndicatorX, layout::kLeftIndicatorY, 0);
    indicatorCell(gfx, layout::kRightIndicatorX, layout::kRightIndicatorY, 15);
    return editorPalette();
}

std::array<uint8_t, 768> drawTitleScreen(GraphicsKernel& gfx) {
    gfx.setSolidFill(ui::kTitleBackground);
    gfx.fillBar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
    centredText(gfx, {0, 90, 639, 150}, "VELDAMOR", 14, 4);
    centredText(gfx, {0, 170, 639, 190}, "reel symbol editor", 96, 2);
    centredText(gfx, {0, 230, 639, 240}, "made by the VELDAMOR developers", kMarkerColour);
    raisedButton(gfx, layout::kTitleStartButton, "START");
    raisedButton(gfx, layout::kTitlePrintButton, "ORDER");
    centredText(gfx, {0, 420, 639, 430}, "Esc leaves", 7);
    std::array<uint8_t, 768> palette = editorPalette();
    // The title's own colours: 96 ends green as the fade leaves it.
    palette[3 * 96] = 40;
    palette[3 * 96 + 1] = 220;
    palette[3 * 96 + 2] = 80;
    return palette;
}

}  // namespace vld
