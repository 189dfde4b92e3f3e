#include "editor/screen/input_waits.h"

#include "editor/core/editor.h"
#include "editor/screen/message_panel.h"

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

Answer askQuestion(Editor& ed, uint8_t colour, std::string_view question) {
    showMessage(ed, false, colour, question);
    Answer answer = askYesNo(ed);
    if (answer == Answer::No) showMessage(ed, false, 12, "Aborted.");
    return answer;
}

void discardWaitingKeys(Editor& ed) {
    while (ed.machine.keyWaiting()) ed.state.lastKey = ed.machine.readKey();
}

uint8_t lastWaitingKey(Editor& ed) {
    uint8_t key = ed.machine.readKey();
    while (ed.machine.keyWaiting()) key = ed.machine.readKey();
    return key;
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
