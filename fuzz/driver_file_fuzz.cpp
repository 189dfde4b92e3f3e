// The graphics driver file's validation.
#include "editor/screen/driver_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::decodeDriverFile(vld::fuzz::input(data, size));
    return 0;
}
