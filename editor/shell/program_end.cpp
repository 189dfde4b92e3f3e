#include "editor/shell/program_end.h"

#include <string>

#include "editor/core/editor.h"

namespace vld {

[[noreturn]] void fatalMessage(Editor& ed, const char* text) {
    ed.machine.console().write(std::string(text) + "\n");
    throw ProgramEnd{1};
}

}  // namespace vld
