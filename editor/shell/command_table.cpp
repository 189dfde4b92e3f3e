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
#include "editor/shell/main_loop.h"
#include "editor/tools/character_stamp.h"
#include "editor/tools/tool_table.h"

namespace vld {

namespace {

using namespace layout;

constexpr CommandCondition kAny{};
constexpr CommandCondition kLeft{kLeftButton, ToolCode::Any};
constexpr CommandCondition kRight{kRightButton, ToolCode::Any};

template <size_t Row>
void chooseTool(Editor& ed) {
    selectTool(ed, kTools[Row].code);
}

// Each tool's entry for a press on the board while it is current, and for its button.
template <size_t... Row>
constexpr std::array<CommandEntry, sizeof...(Row)> boardEntries(std::index_sequence<Row...>) {
    return {{CommandEntry{kBoard, {0, kTools[Row].code}, false, kTools[Row].boardCommand}...}};
}
template <size_t... Row>
constexpr std::array<CommandEntry, sizeof...(Row)> toolButtonEntries(std::index_sequence<Row...>) {
    return {{CommandEntry{kTools[Row].button, kAny, true, chooseTool<Row>}...}};
}
constexpr auto kEachTool = std::make_index_sequence<kTools.size()>{};

template <size_t... Count>
constexpr std::array<CommandEntry, (Count + ...)> joined(
    const std::array<CommandEntry, Count>&... parts) {
    std::array<CommandEntry, (Count + ...)> all{};
    auto at = all.begin();
    ((at = std::copy(parts.begin(), parts.end(), at)), ...);
    return all;
}

constexpr std::array kAnswerEntries = {
    CommandEntry{kYesButton, kAny, true, nullptr},
    CommandEntry{kNoButton, kAny, true, nullptr},
};

constexpr std::array kFileEntries = {
    CommandEntry{kLoadButton, kAny, false, loadReelFile},
    CommandEntry{kSaveButton, kAny, false, saveReelFile},
    CommandEntry{kDirButton, kAny, false, listReelFiles},
    CommandEntry{kClearPanelButton, kAny, false, clearMessagePanel},
};

constexpr std::array kOtherEntries = {
    CommandEntry{kShiftLeftRightButton, kLeft, false, shiftIconLeft},
    CommandEntry{kShiftLeftRightButton, kRight, false, shiftIconRight},
    CommandEntry{kShiftUpDownButton, kLeft, false, shiftIconUp},
    CommandEntry{kShiftUpDownButton, kRight, false, shiftIconDown},
    CommandEntry{kFlipTopBottomButton, kAny, false, flipIconTopBottom},
    CommandEntry{kFlipLeftRightButton, kAny, false, flipIconLeftRight},
    CommandEntry{kRotateButton, kAny, false, rotateIcon},
    CommandEntry{kSprayButton, kAny, false, sprayIcon},
    CommandEntry{kZapButton, kAny, false, zapColour},
    CommandEntry{kNukeButton, kAny, false, nukeIconSet},
    CommandEntry{kUndoButton, kAny, false, undoLastChange},
    CommandEntry{kSwapIconsButton, kAny, false, swapIcons},
    CommandEntry{kSwapColourButton, kAny, false, swapColour},
    CommandEntry{kRowsButton, kAny, false, chooseRowOperation},
    CommandEntry{kCopyButton, kAny, false, copyClip},
    CommandEntry{kPasteButton, kAny, false, pasteClip},
    CommandEntry{kColumnsButton, kAny, false, chooseColumnOperation},
    CommandEntry{kDescriptionButton, kAny, false, editDescription},
    CommandEntry{kStampButton, kAny, false, stampCharacter},
    CommandEntry{kCheckerButton, kAny, false, checkerIcon},
    CommandEntry{kZvkButton, kRight, false, listZvkFiles},
    CommandEntry{kPcxButton, kRight, false, listPcxFiles},
    CommandEntry{kZvkButton, kLeft, false, importZvkFile},
    CommandEntry{kPcxButton, kLeft, false, importPcxFile},
    CommandEntry{kCurrentFileButton, kAny, false, showCurrentFile},
    CommandEntry{kPrintButton, kAny, false, printOrderForm},
    CommandEntry{kPickColourButton, kAny, false, pickBoardColour},
    CommandEntry{kQuitButton, kAny, false, confirmQuit},
    CommandEntry{kIconSwitchButton, kLeft, false, [](Editor& ed) { switchIcon(ed, 'l'); }},
    CommandEntry{kIconSwitchButton, kRight, false, [](Editor& ed) { switchIcon(ed, 'r'); }},
    CommandEntry{kPalettePageButton, kAny, false, pagePalette},
    CommandEntry{kPalettePanel, kAny, false, pickPaletteColour},
};

// The screen's clickable areas in the order they are tested: the answer buttons, the board
// under each tool, the file buttons, the tool buttons, then the rest.
constexpr auto kTable = joined(kAnswerEntries, boardEntries(kEachTool), kFileEntries,
                               toolButtonEntries(kEachTool), kOtherEntries);

}  // namespace

const std::span<const CommandEntry> kCommandTable{kTable};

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
