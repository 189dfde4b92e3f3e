/*
 * Builds, at compile time, the ordered list of clickable areas from the button rows and the tool
 * table, and runs the command that fits a press. dispatchCommand searches by pointer position,
 * mouse buttons and current tool, while commandOfButton searches by a button's exact rectangle.
 * runCommand then carries out an entry, animation first. Since the first fitting entry wins, the
 * order in which commandEntries fills the table decides which command runs.
 */
#include "editor/shell/command_table.h"

#include <algorithm>
#include <utility>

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
#include "editor/screen/mouse_pointer.h"
#include "editor/shell/main_loop.h"
#include "editor/tools/character_stamp.h"
#include "editor/tools/tool_table.h"

namespace vld {

namespace {

using namespace layout;

constexpr CommandCondition kAny{};
constexpr CommandCondition kLeft{kLeftButton, ToolCode::Any};
constexpr CommandCondition kRight{kRightButton, ToolCode::Any};

// A Command is a plain function pointer and can't carry a tool number, so each row of kTools gets
// its own instance with the row fixed as a template argument.
template <size_t Row>
void chooseTool(Editor& ed) {
    selectTool(ed, kTools[Row].code);
}
template <size_t... Row>
constexpr std::array<Command, sizeof...(Row)> toolChoices(std::index_sequence<Row...>) {
    return {chooseTool<Row>...};
}
// Indexed by the tool's row in kTools, so element n selects kTools[n].
constexpr auto kChooseTool = toolChoices(std::make_index_sequence<kTools.size()>{});

void showPreviousIcon(Editor& ed) {
    switchIcon(ed, 'l');
}
void showNextIcon(Editor& ed) {
    switchIcon(ed, 'r');
}

// What a press on a button runs, as its row in buttons.def has it.
struct Press {
    // The kind says which pointers count: Any uses only the first, LeftRight the other two, and
    // Answer and Tool none.
    enum Kind { Answer, Tool, Any, LeftRight } kind = Any;
    Command any = nullptr, left = nullptr, right = nullptr;
};
struct Button {
    Rect area;
    Press press;
};

// clang-format off
#define VLD_BUTTON(name, x1, y1, x2, y2, face, press) Button{name, press},
// The row's name serves as its Rect; the coordinates and face in the same row are not used here.
#define VLD_ANSWER Press{Press::Answer}
#define VLD_TOOL Press{Press::Tool}
#define VLD_ANY(command) Press{Press::Any, command}
#define VLD_LEFT_RIGHT(left, right) Press{Press::LeftRight, nullptr, left, right}
// clang-format on
constexpr std::array kButtons = {
#include "editor/core/buttons.def"
};
#undef VLD_BUTTON
#undef VLD_ANSWER
#undef VLD_TOOL
#undef VLD_ANY
#undef VLD_LEFT_RIGHT

// Gives kTools.size() when no tool has this rectangle, so the result is an index only after that
// value is ruled out.
constexpr size_t toolOfButton(const Rect& button) {
    size_t row = 0;
    while (row < kTools.size() && !(kTools[row].button == button)) ++row;
    return row;
}

// Needs each tool row to match a tool and the two counts to agree. This keeps the index into
// kChooseTool within bounds when the table is built.
constexpr bool everyToolHasItsButton() {
    size_t toolButtons = 0;
    for (const Button& button : kButtons) {
        if (button.press.kind != Press::Tool) continue;
        if (toolOfButton(button.area) == kTools.size()) return false;
        ++toolButtons;
    }
    return toolButtons == kTools.size();
}
static_assert(everyToolHasItsButton(), "each tool's button is a VLD_TOOL row of its own");

// Must count exactly what commandEntries writes: a left/right button takes two entries, any other
// button one.
constexpr size_t entryCount() {
    size_t count = kTools.size() + 1;  // the board under each tool, the palette panel
    for (const Button& button : kButtons) count += button.press.kind == Press::LeftRight ? 2 : 1;
    return count;
}

// The screen's clickable areas in the order they are tested: the answer buttons, the board
// under each tool, the other buttons, then the palette panel.
constexpr std::array<CommandEntry, entryCount()> commandEntries() {
    std::array<CommandEntry, entryCount()> all{};
    size_t at = 0;
    for (const Button& button : kButtons) {
        if (button.press.kind == Press::Answer) all[at++] = {button.area, kAny, true, nullptr};
    }
    for (const ToolRow& tool : kTools)
        all[at++] = {kBoard, {0, tool.code}, false, tool.boardCommand};
    for (const Button& button : kButtons) {
        const Press& press = button.press;
        if (press.kind == Press::Tool)
            all[at++] = {button.area, kAny, true, kChooseTool[toolOfButton(button.area)]};
        if (press.kind == Press::Any) all[at++] = {button.area, kAny, false, press.any};
        if (press.kind == Press::LeftRight) {
            // Two entries share the rectangle and are told apart by the mouse buttons, compared
            // for equality: a value equal to neither runs neither.
            all[at++] = {button.area, kLeft, false, press.left};
            all[at++] = {button.area, kRight, false, press.right};
        }
    }
    all[at++] = {kPalettePanel, kAny, false, pickPaletteColour};
    return all;
}

constexpr auto kTable = commandEntries();

}  // namespace

// The span only views kTable, which lives as long as the program, so pointers to its entries stay
// valid.
const std::span<const CommandEntry> kCommandTable{kTable};

void runCommand(Editor& ed, const CommandEntry& entry) {
    if (entry.animate) pressButton(ed, entry.area);
    // The answer buttons have no command, so for them the animation is all that happens.
    if (entry.command) entry.command(ed);
}

// A press outside all areas, or one whose conditions fail, does nothing. With Line current, a
// press on the board passes over the Draw entry and stops at the Line one.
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

// Entries tied to a tool are passed over, so the board is never returned. For a left/right button,
// the right mouse button yields its second entry. The result is null when nothing fits.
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
