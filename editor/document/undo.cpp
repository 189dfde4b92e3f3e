/*
 * Keeps a one-step undo for the current icon: a snapshot is taken before a change, and undoing
 * swaps it in and then offers to swap the change back.
 */
#include "editor/document/undo.h"

#include "editor/core/editor.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"

namespace vld {

void takeUndoSnapshot(Editor& ed) {
    ed.undoBuffer = ed.icons.icon(ed.state.currentIcon);
    ed.state.undoAvailable = true;
}

void undoLastChange(Editor& ed) {
    pressButton(ed, layout::kUndoButton);
    if (!ed.state.undoAvailable) {
        showMessage(ed, Scroll::Up, kErrorColour, "Not possible.");
        return;
    }
    PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
    // Copied before the snapshot overwrites the icon, as a Yes below needs it.
    PixelGrid changed = icon;
    icon = ed.undoBuffer;
    // Taking a change back changes the document: what was saved may be what is undone.
    markModified(ed);
    redrawBoard(ed);
    showMessage(ed, Scroll::Up, kNoteColour, "Un-done.");
    showMessage(ed, Scroll::Up, kQuestionColour, "Undo the undo?");
    switch (askYesNo(ed)) {
        case Answer::Yes:
            // The snapshot stays available, so the same change can be undone again.
            icon = changed;
            redrawBoard(ed);
            showMessage(ed, Scroll::Up, kDoneColour, "OK.");
            break;
        case Answer::No:
            ed.state.undoAvailable = false;
            showMessage(ed, Scroll::Up, kDoneColour, "OK.");
            break;
        // Without an answer the undone icon stays and undo remains available.
        case Answer::None:
            break;
    }
}

}  // namespace vld
