// The reel data file reader.
#include "editor/files/reel_data_file.h"
#include "editor/files/text_reader.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::TextReader file;
    if (!file.openMemory(vld::fuzz::input(data, size))) return 0;
    vld::IconSet icons;
    bool trailerOk = false;
    vld::readReelDataFile(file, icons, trailerOk);
    return 0;
}
