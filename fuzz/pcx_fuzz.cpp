// The PCX decoder on bytes alone: header, size check and the run-length coded rows. A decoded
// icon never holds a value the palette panel does not offer (224 and up become background).
#include "editor/files/pcx_import.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::ByteFile file;
    if (!file.openMemory(vld::fuzz::input(data, size))) return 0;
    vld::PcxIcon icon = vld::readPcxFile(file);
    if (icon.refused) return 0;
    for (int y = 1; y <= vld::kIconSize; ++y) {
        for (int x = 1; x <= vld::kIconSize; ++x) {
            if (icon.pixels.at(x, y) >= 224) __builtin_trap();
        }
    }
    return 0;
}
