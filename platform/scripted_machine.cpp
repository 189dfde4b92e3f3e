/*
 * Feeds a queue of input steps to a program through its mouse and key polls and keeps the
 * console's output in memory. Steps are added with then(); readMouse() takes one of whatever kind
 * is next, while keyWaiting() and readKey() share a queue of typed keys that steps fill. The text
 * console has its own key queue, which the script does not touch. Polling on past the script's end
 * throws, so a test cannot hang.
 */
#include "platform/scripted_machine.h"

#include <algorithm>

namespace vld {

namespace {
// A key poll that keeps finding no key step ahead would loop for ever in a test; past this many
// polls the script cannot be what the program waits for.
constexpr int kKeyPollsBeforeStuck = 100000;
constexpr uint64_t kTicksPerSecond = 60;
}  // namespace

// --- console ------------------------------------------------------------------------------

void ScriptedConsole::write(std::string_view cp437Text) {
    // Text past the last column stays in the transcript but is dropped from the cells, with no
    // wrap, and a line feed on the last row leaves the cursor there without scrolling.
    transcript.append(cp437Text);
    for (char ch : cp437Text) {
        if (ch == '\n') {
            cursorColumn = 1;
            cursorRow = std::min(cursorRow + 1, kConsoleRows);
            continue;
        }
        if (cursorColumn <= kConsoleColumns) {
            putCell(cursorColumn, cursorRow, static_cast<uint8_t>(ch), attribute);
        }
        ++cursorColumn;
    }
}

void ScriptedConsole::setColours(uint8_t foreground, uint8_t background) {
    // Background in the high four bits, foreground in the low four: background 1 with foreground 7
    // gives 0x17.
    attribute = static_cast<uint8_t>((background << 4) | (foreground & 0x0F));
}

void ScriptedConsole::moveCursor(int column, int row) {
    cursorColumn = column;
    cursorRow = row;
}

void ScriptedConsole::clearScreen() {
    cells_.fill(Cell{' ', attribute});
    cursorColumn = cursorRow = 1;
}

void ScriptedConsole::clearToEndOfLine() {
    for (int column = cursorColumn; column <= kConsoleColumns; ++column) {
        putCell(column, cursorRow, ' ', attribute);
    }
}

void ScriptedConsole::putCell(int column, int row, uint8_t character, uint8_t cellAttribute) {
    if (column < 1 || column > kConsoleColumns || row < 1 || row > kConsoleRows) return;
    cells_[(row - 1) * kConsoleColumns + column - 1] = Cell{character, cellAttribute};
}

std::optional<uint8_t> ScriptedConsole::readKey() {
    if (keys.empty()) return std::nullopt;
    uint8_t key = keys.front();
    keys.pop_front();
    return key;
}

std::string ScriptedConsole::rowText(int row) const {
    std::string text;
    for (int column = 1; column <= kConsoleColumns; ++column) {
        text.push_back(static_cast<char>(cell(column, row).character));
    }
    return text;
}

// --- script -------------------------------------------------------------------------------

ScriptedMachine& ScriptedMachine::then(ScriptStep step) {
    script_.push_back(std::move(step));
    return *this;
}

ScriptedMachine& ScriptedMachine::click(int x, int y, uint8_t buttons) {
    // Four steps, one for each mouse poll; the idle one gives a poll with the button still down.
    return moveTo(x, y).press(buttons).idle().release();
}

void ScriptedMachine::apply(const ScriptStep& step) {
    switch (step.kind) {
        case ScriptStep::Kind::Move:
            mouse_.x = step.x;
            mouse_.y = step.y;
            clampMouse();
            break;
        case ScriptStep::Kind::Buttons:
            mouse_.buttons = step.buttons;
            break;
        case ScriptStep::Kind::Keys:
            for (char key : step.keys) keys_.push_back(static_cast<uint8_t>(key));
            break;
        case ScriptStep::Kind::Idle:
            break;
        case ScriptStep::Kind::Terminate:
            // Thrown before the caller drops the step, so it stays at the front of the script and
            // a later poll that takes it throws again.
            throw TerminateRequest{15};
    }
}

void ScriptedMachine::clampMouse() {
    mouse_.x = std::clamp(mouse_.x, mouseLimits.x1, mouseLimits.x2);
    mouse_.y = std::clamp(mouse_.y, mouseLimits.y1, mouseLimits.y2);
}

// --- display ------------------------------------------------------------------------------

bool ScriptedMachine::openDisplay() {
    displayOpen = hasDisplay;
    return displayOpen;
}

void ScriptedMachine::waitRetrace() {
    // Goes to the next of 60 ticks per second, rounded up to a whole millisecond: 0 gives 17, then
    // 34, 50 and 67. Rounding down would give 16, which still counts as tick 0, and the clock
    // would stick there.
    uint64_t tick = clock_ms * kTicksPerSecond / 1000 + 1;
    clock_ms = (tick * 1000 + kTicksPerSecond - 1) / kTicksPerSecond;
    ++retraces;
    lastShown = usage_.takeRepaint(screen_);  // what a window would repaint
}

void ScriptedMachine::loadDac(const DacTable& table, int first, int count) {
    for (int entry = first; entry < first + count && entry < 256; ++entry) {
        // Marked before the repaint is taken below, and only when the colour differs, so reloading
        // the same colours marks nothing.
        if (!(dac_[entry] == table[entry])) usage_.markChanged(entry);
        dac_[entry] = table[entry];
    }
    lastShown = usage_.takeRepaint(screen_);
}

// --- mouse --------------------------------------------------------------------------------

MouseReading ScriptedMachine::readMouse() {
    if (script_.empty()) throw ScriptEnded("the program polled the mouse after the script ended");
    apply(script_.front());
    script_.pop_front();
    keyPollsWithoutStep_ = 0;
    return mouse_;
}

void ScriptedMachine::setMousePosition(int x, int y) {
    mouse_.x = x;
    mouse_.y = y;
    clampMouse();
}

void ScriptedMachine::setMouseLimits(int x1, int y1, int x2, int y2) {
    // The corners may come in either order; std::clamp needs the low bound first, so 300 to 100
    // becomes 100 to 300.
    mouseLimits = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    clampMouse();
}

void ScriptedMachine::setMouseSpeed(int horizontal, int vertical) {
    mouseSpeedH = horizontal;
    mouseSpeedV = vertical;
}

// --- keyboard -----------------------------------------------------------------------------

bool ScriptedMachine::keyWaiting() {
    // A key poll takes in typed keys, or a moment in which nothing happens; mouse steps wait
    // for the next mouse poll.
    bool keysOrPause = !script_.empty() && (script_.front().kind == ScriptStep::Kind::Keys ||
                                            script_.front().kind == ScriptStep::Kind::Idle);
    if (keys_.empty() && keysOrPause) {
        apply(script_.front());
        script_.pop_front();
        // An idle step gives no key, so this poll answers no and the step after it waits for a
        // later poll.
        if (keys_.empty()) return false;
    }
    if (!keys_.empty()) {
        keyPollsWithoutStep_ = 0;
        return true;
    }
    if (++keyPollsWithoutStep_ > kKeyPollsBeforeStuck) {
        throw ScriptEnded("the program keeps waiting for a key the script does not give");
    }
    return false;
}

uint8_t ScriptedMachine::readKey() {
    // Unlike keyWaiting, this takes steps of every kind, so moves and button changes ahead of the
    // next key are applied on the way.
    while (keys_.empty()) {
        if (script_.empty())
            throw ScriptEnded("the program waits for a key after the script ended");
        apply(script_.front());
        script_.pop_front();
    }
    uint8_t key = keys_.front();
    keys_.pop_front();
    keyPollsWithoutStep_ = 0;
    return key;
}

}  // namespace vld
