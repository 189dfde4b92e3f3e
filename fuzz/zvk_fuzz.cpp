// The ZVK reel file reader.
#include "editor/files/text_reader.h"
#include "editor/files/zvk_import.h"
#include "fuzz/fuzz_support.h"

// Opens the input as a text file in memory and, if that succeeds, reads it into fresh ZvkContents.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::TextReader file;
    if (!file.openMemory(vld::fuzz::input(data, size))) return 0;
    vld::ZvkContents contents;
    vld::readZvkFile(file, contents);
    return 0;
}
