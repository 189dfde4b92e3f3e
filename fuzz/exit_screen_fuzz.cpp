// The exit screen reader, into a console's cells.
#include "editor/files/text_reader.h"
#include "editor/shell/exit_screen.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::TextReader file;
    if (!file.openMemory(vld::fuzz::input(data, size))) return 0;
    static vld::ScriptedConsole console;
    vld::copyExitScreen(file, console);
    return 0;
}
