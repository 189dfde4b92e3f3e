#include "editor/shell/command_table.h"

#include "editor/core/editor.h"
#include "editor/document/description_line.h"
#include "editor/document/document.h"
#include "editor/document/palette_panel.h"
#include "editor/document/undo.h"
#include "editor/files/file_lists.h"
#include "editor/files/pcx_import.h"
#include "editor/files/printing.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/zvk_import.h"
#include "editor/operations/clip.h"
#include "editor/operations/colour_operations.h"
#include "editor/operations/icon_transforms.h"
#include "editor/operations/nuke_swap.h"
#include "editor/operations/rows_columns.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/shell/main_loop.h"
#include "editor/tools/character_stamp.h"
#include "editor/tools/flood_fill.h"
#include "editor/tools/freehand.h"
#include "editor/tools/select_tool.h"
#include "editor/tools/shapes.h"

namespace vld {

namespace {

constexpr CommandCondition kAny{};
constexpr CommandCondition kLeft{kLeftButton, ToolCode::Any};
constexpr CommandCondition kRight{kRightButton, ToolCode::Any};
constexpr CommandCondition onTool(ToolCode tool) {
    return {0, tool};
}

}  // namespace

using namespace layout;

const std::array<CommandEntry, kCommandCount> kCommandTable = {{
    {kYesButton, kAny, true, nullptr},
    {kNoButton, kAny, true, nullptr},
    {kBoard, onTool(ToolCode::Draw), false, paintFreehand},
    {kBoard, onTool(ToolCode::Line), false, drawLine},
    {kBoard, onTool(ToolCode::Box), false, drawBox},
    {kBoard, onTool(ToolCode::Block), false, drawBlock},
    {kBoard, onTool(ToolCode::Circle), false, drawCircle},
    {kBoard, onTool(ToolCode::Whole), false, drawWhole},
    {kBoard, onTool(ToolCode::Fill), false, fillRegion},
    {kLoadButton, kAny, false, loadReelFile},
    {kSaveButton, kAny, false, saveReelFile},
    {kDirButton, kAny, false, listReelFiles},
    {kClearPanelButton, kAny, false, clearMessagePanel},
    {kDrawTool, kAny, true, [](Editor& ed) { selectTool(ed, "draw"); }},
    {kLineTool, kAny, true, [](Editor& ed) { selectTool(ed, "line"); }},
    {kBoxTool, kAny, true, [](Editor& ed) { selectTool(ed, "box"); }},
    {kBlockTool, kAny, true, [](Editor& ed) { selectTool(ed, "block"); }},
    {kCircleTool, kAny, true, [](Editor& ed) { selectTool(ed, "circle"); }},
    {kWholeTool, kAny, true, [](Editor& ed) { selectTool(ed, "whole"); }},
    {kFillTool, kAny, true, [](Editor& ed) { selectTool(ed, "fill"); }},
    {kShiftLeftRightButton, kLeft, false, shiftIconLeft},
    {kShiftLeftRightButton, kRight, false, shiftIconRight},
    {kShiftUpDownButton, kLeft, false, shiftIconUp},
    {kShiftUpDownButton, kRight, false, shiftIconDown},
    {kFlipTopBottomButton, kAny, false, flipIconTopBottom},
    {kFlipLeftRightButton, kAny, false, flipIconLeftRight},
    {kRotateButton, kAny, false, rotateIcon},
    {kSprayButton, kAny, false, sprayIcon},
    {kZapButton, kAny, false, zapColour},
    {kNukeButton, kAny, false, nukeIconSet},
    {kUndoButton, kAny, false, undoLastChange},
    {kSwapIconsButton, kAny, false, swapIcons},
    {kSwapColourButton, kAny, false, swapColour},
    {kRowsButton, kAny, false, chooseRowOperation},
    {kCopyButton, kAny, false, copyClip},
    {kPasteButton, kAny, false, pasteClip},
    {kColumnsButton, kAny, false, chooseColumnOperation},
    {kDescriptionButton, kAny, false, editDescription},
    {kStampButton, kAny, false, stampCharacter},
    {kCheckerButton, kAny, false, checkerIcon},
    {kZvkButton, kRight, false, listZvkFiles},
    {kPcxButton, kRight, false, listPcxFiles},
    {kZvkButton, kLeft, false, importZvkFile},
    {kPcxButton, kLeft, false, importPcxFile},
    {kCurrentFileButton, kAny, false, showCurrentFile},
    {kPrintButton, kAny, false, printOrderForm},
    {kPickColourButton, kAny, false, pickBoardColour},
    {kQuitButton, kAny, false, confirmQuit},
    {kIconSwitchButton, kLeft, false, [](Editor& ed) { switchIcon(ed, 'l'); }},
    {kIconSwitchButton, kRight, false, [](Editor& ed) { switchIcon(ed, 'r'); }},
    {kPalettePageButton, kAny, false, pagePalette},
    {kPalettePanel, kAny, false, pickPaletteColour},
}};

void runCommand(Editor& ed, const CommandEntry& entry) {
    if (entry.animate) pressButton(ed, entry.area);
    if (entry.command) entry.command(ed);
}

void dispatchCommand(Editor& ed) {
    for (const CommandEntry& entry : kCommandTable) {
        if (!pointerInside(ed, entry.area)) continue;
        const CommandCondition& condition = entry.condition;
        if (condition.buttons != 0 && ed.mouse.buttons != condition.buttons) continue;
        if (condition.tool != ToolCode::Any && ed.state.currentTool != condition.tool) continue;
        runCommand(ed, entry);
        return;
    }
}

const CommandEntry* commandOfButton(const Rect& button, uint8_t buttons) {
    for (const CommandEntry& entry : kCommandTable) {
        const CommandCondition& condition = entry.condition;
        if (entry.area == button && condition.tool == ToolCode::Any &&
            (condition.buttons == 0 || condition.buttons == buttons))
            return &entry;
    }
    return nullptr;
}

}  // namespace vld
