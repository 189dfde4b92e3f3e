#include "editor/files/printing.h"
#include "editor/screen/message_panel.h"
#include "editor/shell/command_table.h"
#include "editor/shell/editor.h"
#include "editor/shell/editor_screen.h"
#include "editor/tools/select_tool.h"

namespace vld {

namespace {

constexpr CommandCondition kAny{};
constexpr CommandCondition kLeft{kLeftButton, ToolCode::Quit};
constexpr CommandCondition kRight{kRightButton, ToolCode::Quit};
constexpr CommandCondition onTool(ToolCode tool) {
    return {0, tool};
}

// Commands that later work fills in; until then their entries only animate the button.
constexpr Command kNotYetBuilt = nullptr;

}  // namespace

using namespace layout;

const std::array<CommandEntry, kCommandCount> kCommandTable = {{
    {kYesButton, kAny, true, nullptr},
    {kNoButton, kAny, true, nullptr},
    {kBoard, onTool(ToolCode::Draw), false, kNotYetBuilt},
    {kBoard, onTool(ToolCode::Line), false, kNotYetBuilt},
    {kBoard, onTool(ToolCode::Box), false, kNotYetBuilt},
    {kBoard, onTool(ToolCode::Block), false, kNotYetBuilt},
    {kBoard, onTool(ToolCode::Circle), false, kNotYetBuilt},
    {kBoard, onTool(ToolCode::Whole), false, kNotYetBuilt},
    {kBoard, onTool(ToolCode::Fill), false, kNotYetBuilt},
    {kLoadButton, kAny, true, kNotYetBuilt},
    {kSaveButton, kAny, true, kNotYetBuilt},
    {kDirButton, kAny, true, kNotYetBuilt},
    {kClearPanelButton, kAny, true, kNotYetBuilt},
    {kDrawTool, kAny, true, [](Editor& ed) { selectTool(ed, "draw"); }},
    {kLineTool, kAny, true, [](Editor& ed) { selectTool(ed, "line"); }},
    {kBoxTool, kAny, true, [](Editor& ed) { selectTool(ed, "box"); }},
    {kBlockTool, kAny, true, [](Editor& ed) { selectTool(ed, "block"); }},
    {kCircleTool, kAny, true, [](Editor& ed) { selectTool(ed, "circle"); }},
    {kWholeTool, kAny, true, [](Editor& ed) { selectTool(ed, "whole"); }},
    {kFillTool, kAny, true, [](Editor& ed) { selectTool(ed, "fill"); }},
    {kShiftLeftRightButton, kLeft, true, kNotYetBuilt},
    {kShiftLeftRightButton, kRight, true, kNotYetBuilt},
    {kShiftUpDownButton, kLeft, true, kNotYetBuilt},
    {kShiftUpDownButton, kRight, true, kNotYetBuilt},
    {kFlipTopBottomButton, kAny, true, kNotYetBuilt},
    {kFlipLeftRightButton, kAny, true, kNotYetBuilt},
    {kRotateButton, kAny, true, kNotYetBuilt},
    {kSprayButton, kAny, true, kNotYetBuilt},
    {kZapButton, kAny, true, kNotYetBuilt},
    {kNukeButton, kAny, true, kNotYetBuilt},
    {kUndoButton, kAny, true, kNotYetBuilt},
    {kSwapIconsButton, kAny, true, kNotYetBuilt},
    {kSwapColourButton, kAny, true, kNotYetBuilt},
    {kRowsButton, kAny, true, kNotYetBuilt},
    {kCopyButton, kAny, true, kNotYetBuilt},
    {kPasteButton, kAny, true, kNotYetBuilt},
    {kColumnsButton, kAny, true, kNotYetBuilt},
    {kDescriptionButton, kAny, true, kNotYetBuilt},
    {kStampButton, kAny, true, kNotYetBuilt},
    {kCheckerButton, kAny, true, kNotYetBuilt},
    {kZvkButton, kRight, true, kNotYetBuilt},
    {kPcxButton, kRight, true, kNotYetBuilt},
    {kZvkButton, kLeft, true, kNotYetBuilt},
    {kPcxButton, kLeft, true, kNotYetBuilt},
    {kCurrentFileButton, kAny, true, kNotYetBuilt},
    {kPrintButton, kAny, false, printOrderForm},
    {kPickColourButton, kAny, true, kNotYetBuilt},
    {kQuitButton, kAny, false, confirmQuit},
    {kIconSwitchButton, kLeft, true, kNotYetBuilt},
    {kIconSwitchButton, kRight, true, kNotYetBuilt},
    {kPalettePageButton, kAny, true, kNotYetBuilt},
    {kPalettePanel, kAny, false, kNotYetBuilt},
}};

void dispatchCommand(Editor& ed) {
    for (const CommandEntry& entry : kCommandTable) {
        if (!pointerInside(ed, entry.area)) continue;
        const CommandCondition& condition = entry.condition;
        if (condition.buttons != 0 && ed.mouse.buttons != condition.buttons) continue;
        if (condition.tool != ToolCode::Quit && ed.state.currentTool != condition.tool) continue;
        if (entry.animate) pressButton(ed, entry.area);
        if (entry.command) entry.command(ed);
        return;
    }
}

void runMainLoop(Editor& ed) {
    while (ed.state.currentTool != ToolCode::Quit) {
        pollMouse(ed);
        if (ed.machine.takeQuitRequest()) {
            confirmQuit(ed);
            continue;
        }
        if (ed.state.currentTool == ToolCode::Fill) {
            const PointerShape& wanted = pointerInside(ed, kBoard) ? ed.fillShape : ed.arrowShape;
            if (ed.pointer.shape != wanted) ed.pointer.shape = wanted;
        }
        if (ed.mouse.buttons == 0) continue;
        dispatchCommand(ed);
    }
}

void confirmQuit(Editor& ed) {
    pressButton(ed, kQuitButton);
    if (!ed.state.saved) warnNotSaved(ed);
    do {
        pollMouse(ed);
    } while (ed.mouse.buttons != 0);
    showMessage(ed, false, 10, "Want to quit?");
    for (;;) {
        pollMouse(ed);
        if (ed.mouse.buttons != 0 &&
            (pointerInside(ed, kYesButton) || pointerInside(ed, kNoButton)))
            break;
    }
    if (pointerInside(ed, kYesButton)) {
        ed.state.currentTool = ToolCode::Quit;
        pressButton(ed, kYesButton);
    } else if (pointerInside(ed, kNoButton)) {
        pressButton(ed, kNoButton);
        showMessage(ed, false, 12, "Aborted.");
    }
}

}  // namespace vld
