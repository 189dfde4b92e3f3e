// The PCX decoder, drawing into the preview of a real editor screen.
#include "editor/files/pcx_import.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::ByteFile file;
    if (!file.openMemory(vld::fuzz::input(data, size))) return 0;
    vld::decodePcxIcon(vld::fuzz::editor().ed, file);
    return 0;
}
