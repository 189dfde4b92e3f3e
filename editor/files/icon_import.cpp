#include "editor/files/icon_import.h"

#include <string>

#include "editor/core/editor.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/files/file_lists.h"
#include "editor/files/file_prompt.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "platform/byte_file.h"

namespace vld {

namespace {

// The picture is drawn into the preview at its real size, then read back from there onto the
// board and into the current icon.
void drawThroughThePreview(Editor& ed, const PixelGrid& picture) {
    hidePointer(ed);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x)
            ed.gfx.plotPixel(previewX(x), previewY(y), picture.at(x, y));
    }
    PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) {
            uint8_t colour = ed.gfx.readPixel(previewX(x), previewY(y));
            icon.at(x, y) = colour;
            paintBoardCell(ed, x, y, colour);
        }
    }
    showPointer(ed);
}

// A new set in place of the old: its labels, descriptions and animation start afresh, the
// first icon is shown, and there is nothing to undo.
void replaceTheSet(Editor& ed, const std::array<PixelGrid, kIconCount>& pictures,
                   std::string_view warning) {
    resetIconSet(ed);
    redrawBoard(ed);
    hidePointer(ed);
    ed.icons.pictures = pictures;
    showPointer(ed);
    if (!warning.empty()) showMessage(ed, Scroll::Up, kErrorColour, warning);
    ed.state.currentIcon = 1;
    ed.state.undoAvailable = false;
    redrawBoard(ed);
}

}  // namespace

void importIcons(Editor& ed, const IconImport& format) {
    pressButton(ed, format.button);
    if (format.discardWaitingKeys) discardWaitingKeys(ed);
    std::optional<std::string> name = askFileName(ed, kQuestionColour, format.question);
    if (!name) return;
    importIconsFrom(ed, format,
                    findFile((ed.state.*format.directory).str(), *name, format.extension));
}

void importIconsFrom(Editor& ed, const IconImport& format,
                     const std::optional<std::filesystem::path>& path) {
    DecodedIcons decoded;
    try {
        if (!path) throw IoError("no such file");
        decoded = format.decode(*path);
    } catch (const IoError&) {
        // A file that cannot be opened or read leaves the icons as they were.
        showMessage(ed, Scroll::Up, kErrorColour, "Open error !");
        return;
    }
    if (!decoded.refused.empty()) {
        showMessage(ed, Scroll::Up, kErrorColour, decoded.refused);
        return;
    }
    showMessage(ed, Scroll::Up, kNoteColour, "Importing...");
    markModified(ed);
    if (decoded.icon) drawThroughThePreview(ed, *decoded.icon);
    if (decoded.set) replaceTheSet(ed, *decoded.set, decoded.warning);
    showMessage(ed, Scroll::Up, kDoneColour, format.done);
}

}  // namespace vld
