#include <windows.h>

#include <cstdio>

#include "platform/cp437.h"
#include "platform/terminal_console.h"

// The terminal console in a Windows console: its output switched to VT mode, so the same ANSI
// colours and cursor moves draw it, and to UTF-8; its keyboard read a key at a time from the
// console's input events. Either end may be a file or a pipe instead.
namespace vld {

namespace {

HANDLE input() {
    return GetStdHandle(STD_INPUT_HANDLE);
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Switches the console's output to VT mode; false where it has none (a file, a pipe, an old
// console).
bool startVtMode() {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (output == INVALID_HANDLE_VALUE || !GetConsoleMode(output, &mode)) return false;
    return SetConsoleMode(output,
                          mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

// Started from Explorer or the Start menu, a console program gets a console window of its own,
// which would ask the start-up questions where nobody looks and close with the program before
// its last message is read. That console is let go, so the program runs as from a desktop menu
// does elsewhere, with its messages in message boxes; a console shared with the shell that
// started the program stays.
bool leaveAConsoleOfOurOwn() {
    DWORD attached[2];
    return GetConsoleWindow() != nullptr && GetConsoleProcessList(attached, 2) == 1 &&
           FreeConsole() != 0;
}

}  // namespace

TerminalConsole::TerminalConsole()
    : ansi_(!leaveAConsoleOfOurOwn() && startVtMode()), keyboardIsTerminal_(isConsole(input())) {
    if (ansi_) {
        outputCodePage_ = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
}

TerminalConsole::~TerminalConsole() {
    setEcho(true);
    if (ansi_) emit("\x1b[0m");
    std::fflush(stdout);
    if (outputCodePage_ != 0) SetConsoleOutputCP(outputCodePage_);
}

std::optional<uint8_t> TerminalConsole::readKey() {
    std::fflush(stdout);
    if (!keyboardIsTerminal_) {
        unsigned char key = 0;
        DWORD got = 0;
        if (!ReadFile(input(), &key, 1, &got, nullptr) || got != 1) return std::nullopt;
        return key == '\n' ? uint8_t{13} : key;
    }
    for (;;) {
        INPUT_RECORD event{};
        DWORD got = 0;
        if (!ReadConsoleInputW(input(), &event, 1, &got) || got != 1) return std::nullopt;
        if (event.EventType != KEY_EVENT || !event.Event.KeyEvent.bKeyDown) continue;
        wchar_t typed = event.Event.KeyEvent.uChar.UnicodeChar;
        if (typed == 0) continue;  // a shift or another key without a character
        if (typed < 0x80) return static_cast<uint8_t>(typed == L'\n' ? 13 : typed);
        if (std::optional<uint8_t> code = unicodeToCp437(static_cast<char32_t>(typed))) return code;
    }
}

void TerminalConsole::setEcho(bool shown) {
    if (!keyboardIsTerminal_) return;
    if (shown && echoing_) {
        SetConsoleMode(input(), static_cast<DWORD>(*echoing_));
        echoing_.reset();
    }
    DWORD now = 0;
    if (!shown && !echoing_ && GetConsoleMode(input(), &now)) {
        echoing_ = now;
        SetConsoleMode(input(), now & ~static_cast<DWORD>(ENABLE_ECHO_INPUT | ENABLE_LINE_INPUT));
    }
}

void TerminalConsole::flushKeys() {
    if (keyboardIsTerminal_) FlushConsoleInputBuffer(input());
}

}  // namespace vld
