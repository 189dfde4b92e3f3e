#include "editor/screen/input_waits.h"

#include "editor/screen/message_panel.h"
#include "editor/shell/editor.h"

namespace vld {

Answer askYesNo(Editor& ed) {
    do {
        pollMouse(ed);
    } while (ed.mouse.buttons == 0 ||
             !(pointerInside(ed, layout::kYesButton) || pointerInside(ed, layout::kNoButton)));
    // Each test reads the pointer afresh.
    if (pointerInside(ed, layout::kYesButton)) {
        pressButton(ed, layout::kYesButton);
        return Answer::Yes;
    }
    if (pointerInside(ed, layout::kNoButton)) {
        pressButton(ed, layout::kNoButton);
        return Answer::No;
    }
    return Answer::None;
}

void discardWaitingKeys(Editor& ed) {
    while (ed.machine.keyWaiting()) ed.state.lastKey = ed.machine.readKey();
}

void waitForRelease(Editor& ed) {
    do {
        pollMouse(ed);
    } while (ed.mouse.buttons != 0);
}

void waitForPress(Editor& ed) {
    do {
        pollMouse(ed);
    } while (ed.mouse.buttons == 0);
}

}  // namespace vld
