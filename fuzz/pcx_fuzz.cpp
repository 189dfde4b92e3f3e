// The PCX decoder on bytes alone: header, size check and the run-length coded rows.
#include "editor/files/pcx_import.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::ByteFile file;
    if (!file.openMemory(vld::fuzz::input(data, size))) return 0;
    vld::readPcxFile(file);
    return 0;
}
