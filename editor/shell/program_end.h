#pragma once

namespace vld {

struct Editor;

// Ends the run from anywhere inside it: the start sequence unwinds to its caller, which
// returns the exit code.
struct ProgramEnd {
    int exitCode = 0;
};

// Writes the text and a line end on the console and ends the program with exit code 1: it
// could not do its job.
[[noreturn]] void fatalMessage(Editor& ed, const char* text);

}  // namespace vld
