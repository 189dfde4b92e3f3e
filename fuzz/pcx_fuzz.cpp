// The PCX import as a user's file goes through it: header, size check, then the decoder
// drawing into the preview of a real editor screen.
#include "editor/files/pcx_import.h"
#include "editor/screen/mouse_pointer.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::ByteFile file;
    if (!file.openMemory(vld::fuzz::input(data, size))) return 0;
    vld::Editor& ed = vld::fuzz::editor().ed;
    if (!vld::decodePcxFile(ed, file)) vld::showPointer(ed);
    return 0;
}
