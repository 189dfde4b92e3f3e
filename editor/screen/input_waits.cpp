#include "editor/screen/input_waits.h"

#include <string>

#include "editor/core/editor.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "platform/key_codes.h"

namespace vld {

namespace {

// Reads the keys typed while a question waits: Y or N (in either case) is an answer, every
// other key is dropped, so that nothing typed meanwhile runs once the question is answered.
Answer typedAnswer(Editor& ed) {
    while (ed.machine.keyWaiting()) {
        uint8_t key = ed.machine.readKey();
        if (key == kExtendedKey) {
            ed.machine.readKey();  // the scan code that follows is no letter
            continue;
        }
        if (key == 'y' || key == 'Y') return Answer::Yes;
        if (key == 'n' || key == 'N') return Answer::No;
    }
    return Answer::None;
}

void dropWaitingKeys(Editor& ed) {
    while (ed.machine.keyWaiting()) ed.machine.readKey();
}

}  // namespace

Answer askYesNo(Editor& ed) {
    for (;;) {
        pollMouse(ed);
        if (Answer typed = typedAnswer(ed); typed != Answer::None) {
            dropWaitingKeys(ed);
            pressButton(ed, typed == Answer::Yes ? layout::kYesButton : layout::kNoButton);
            return typed;
        }
        if (ed.mouse.buttons != 0 &&
            (pointerInside(ed, layout::kYesButton) || pointerInside(ed, layout::kNoButton)))
            break;
    }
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
    showMessage(ed, Scroll::Up, colour, question);
    Answer answer = askYesNo(ed);
    if (answer == Answer::No) showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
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

bool pauseForMore(Editor& ed) {
    showMessage(ed, Scroll::No, kPauseColour, "LB=More RB=Esc");
    waitForRelease(ed);
    waitForPress(ed);
    bool more = ed.mouse.buttons != kRightButton;
    showMessage(ed, Scroll::No, kBlankColour, std::string(14, '\xDB'));
    if (!more) showMessage(ed, Scroll::Up, kErrorColour, "<Break>.");
    // The press that ended the pause is its own: held on, it would paint or run a command.
    waitForRelease(ed);
    return more;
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
