/*
 * Reads keys by switching the terminal out of line mode with termios. readKey does so for a single
 * read, while setEcho(false) keeps the mode until setEcho(true) or the destructor puts back the
 * settings saved in echoing_.
 */
#include <termios.h>
#include <unistd.h>

#include "platform/terminal_console.h"

// What the terminal console does through the system: whether its ends are terminals, and the
// keyboard a key at a time.
namespace vld {

TerminalConsole::TerminalConsole()
    : ansi_(isatty(STDOUT_FILENO) == 1), keyboardIsTerminal_(isatty(STDIN_FILENO) == 1) {}

TerminalConsole::~TerminalConsole() {
    setEcho(true);
    if (ansi_) emit("\x1b[0m");
    std::fflush(stdout);
}

std::optional<uint8_t> TerminalConsole::readKey() {
    std::fflush(stdout);
    termios saved{};
    bool raw = keyboardIsTerminal_ && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (raw) {
        termios keyAtATime = saved;
        keyAtATime.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        keyAtATime.c_cc[VMIN] = 1;
        keyAtATime.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &keyAtATime);
    }
    unsigned char key = 0;
    ssize_t got = ::read(STDIN_FILENO, &key, 1);
    // Puts back what was in force before this read, so echo turned off by setEcho stays off.
    if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    if (got != 1) return std::nullopt;
    // Enter usually arrives as a line feed; callers get carriage return, 13, instead.
    return key == '\n' ? uint8_t{13} : key;
}

void TerminalConsole::setEcho(bool shown) {
    if (!keyboardIsTerminal_) return;
    if (shown && echoing_) {
        tcsetattr(STDIN_FILENO, TCSANOW, &*echoing_);
        echoing_.reset();
    }
    termios now{};
    // Settings are saved only when none are held, so a second setEcho(false) cannot overwrite the
    // originals with the echo-less ones.
    if (!shown && !echoing_ && tcgetattr(STDIN_FILENO, &now) == 0) {
        echoing_ = now;
        now.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON));
        tcsetattr(STDIN_FILENO, TCSANOW, &now);
    }
}

void TerminalConsole::flushKeys() {
    if (keyboardIsTerminal_) tcflush(STDIN_FILENO, TCIFLUSH);
}

}  // namespace vld
