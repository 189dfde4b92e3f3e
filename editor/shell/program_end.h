#pragma once

#include <string>

namespace vld {

struct Editor;

// Ends the run from anywhere inside it: the start sequence unwinds to its caller, which
// returns the exit code.
struct ProgramEnd {
    int exitCode = 0;
};

// Writes the text and a line end on the console; when nobody sits at the console (started from
// a desktop menu) it is shown in a message box as well.
void tellUser(Editor& ed, const std::string& text);

// Tells the text as tellUser does and ends the program with exit code 1: it could not do its
// job.
[[noreturn]] void fatalMessage(Editor& ed, const std::string& text);

}  // namespace vld
