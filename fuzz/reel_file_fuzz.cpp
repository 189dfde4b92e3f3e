// The reel data file reader: whatever a file decodes to must survive a save and a load
// unchanged, once the save has padded its descriptions to 45 characters.
#include "editor/files/reel_data_file.h"
#include "editor/files/text_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/reel_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::TextReader file;
    vld::IconSet loaded;
    bool trailerOk = false;
    if (!file.openMemory(vld::fuzz::input(data, size)) ||
        !vld::readReelDataFile(file, loaded, trailerOk))
        return 0;
    if (!vld::fuzz::survivesReelFile(loaded)) __builtin_trap();
    return 0;
}
