#include "editor/shell/title_screen.h"

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/files/printing.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/screen/palette_effects.h"
#include "editor/screen/screen_picture.h"
#include "platform/data_files.h"
#include "platform/key_codes.h"

namespace vld {

void showTitleScreen(Editor& ed) {
    openScreenPicture(ed, kTitleScreenFile);
    loadPicturePalette(ed);
    blackOut(ed);
    drawScreenPicture(ed);
    fadeInTitle(ed);
    loadPicturePalette(ed);
    closeScreenPicture(ed);
    showPointer(ed);
}

bool runTitleLoop(Editor& ed) {
    for (;;) {
        pollMouse(ed);
        // Closing the window here leaves like Esc: there is nothing to lose yet.
        if (ed.machine.takeQuitRequest()) return false;
        if (ed.mouse.buttons == 0 && !ed.machine.keyWaiting()) continue;
        discardWaitingKeys(ed);
        bool pressed = ed.mouse.buttons != 0;
        if (pressed && pointerInside(ed, layout::kTitlePrintButton)) {
            printOrderFormAtTitle(ed);
            // The press on the print button was let go meanwhile, wherever the pointer went.
            pressed = ed.machine.currentMouse().buttons != 0;
        }
        if (ed.state.lastKey == kEscape) return false;
        if (pressed && pointerInside(ed, layout::kTitleStartButton)) return true;
    }
}

}  // namespace vld
