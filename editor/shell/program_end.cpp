#include "editor/shell/program_end.h"

#include <string>

#include "editor/core/editor.h"

namespace vld {

void tellUser(Editor& ed, const std::string& text) {
    Console& console = ed.machine.console();
    console.write(text + "\n");
    if (console.interactive()) return;
    std::string shown = text;
    std::erase(shown, '\a');  // the console's bell is no character of a message box
    ed.machine.showNotice(shown);
}

[[noreturn]] void fatalMessage(Editor& ed, const std::string& text) {
    tellUser(ed, text);
    throw ProgramEnd{1};
}

}  // namespace vld
