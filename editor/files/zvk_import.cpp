#include "editor/files/zvk_import.h"

#include <array>
#include <string>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/files/file_lists.h"
#include "editor/files/file_prompt.h"
#include "editor/files/text_reader.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"

namespace vld {

bool readZvkFile(TextReader& file, ZvkContents& contents) {
    if (file.readText(69) != ".Reel data file.") return false;
    file.readByte();  // the header's line end
    file.readByte();
    file.readText(15);  // the name field
    file.readByte();
    for (auto& icon : contents.blocks) {
        for (uint8_t& block : icon) block = file.readByte();
    }
    contents.trailerOk = file.readText(4) == "Redu";
    file.skipLine();
    return true;
}

void placeZvkIcons(const ZvkContents& contents, const std::array<int, kIconCount>& order,
                   IconSet& into) {
    for (int fileIcon = 0; fileIcon < kIconCount; ++fileIcon) {
        PixelGrid& icon = into.icon(order[static_cast<size_t>(fileIcon)]);
        for (int row = 0; row < kBlocksAcross; ++row) {
            for (int column = 0; column < kBlocksAcross; ++column) {
                auto colour = static_cast<uint8_t>(
                    contents.blocks[static_cast<size_t>(fileIcon)]
                                   [static_cast<size_t>(row * kBlocksAcross + column)] -
                    150);
                for (int y = 4 * row + 1; y <= 4 * row + 4; ++y) {
                    for (int x = 4 * column + 1; x <= 4 * column + 4; ++x) icon.at(x, y) = colour;
                }
            }
        }
    }
}

void importZvkFile(Editor& ed) {
    pressButton(ed, layout::kZvkButton);
    discardWaitingKeys(ed);
    std::optional<std::string> name = askFileName(ed, kQuestionColour, ".ZVK:");
    if (!name) return;
    std::optional<std::filesystem::path> path =
        findFile(ed.state.zvkDirectory.str(), *name, ".zvk");
    TextReader file;
    if (!path || !file.open(*path)) {
        showMessage(ed, Scroll::Up, kErrorColour, "Open error !");
        return;
    }
    ZvkContents contents;
    bool isZvk = false;
    try {
        isZvk = readZvkFile(file, contents);
    } catch (const IoError&) {
        file.close();
        showMessage(ed, Scroll::Up, kErrorColour, "Open error !");
        return;
    }
    file.close();
    if (!isZvk) {
        showMessage(ed, Scroll::Up, kErrorColour, "Bad file !");
        return;
    }
    showMessage(ed, Scroll::Up, kNoteColour, "Importing...");
    markModified(ed);
    resetIconSet(ed);
    redrawBoard(ed);
    hidePointer(ed);
    placeZvkIcons(contents, ed.zvkIconOrder, ed.icons);
    showPointer(ed);
    if (!contents.trailerOk) showMessage(ed, Scroll::Up, kErrorColour, "EOF bad !");
    ed.state.currentIcon = 1;
    ed.state.undoAvailable = false;
    redrawBoard(ed);
    showMessage(ed, Scroll::Up, kDoneColour, "Ok.");
}

}  // namespace vld
