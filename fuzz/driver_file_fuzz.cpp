// The graphics driver file's validation: with its checksum put right, so that mutated inputs
// reach the checks behind it, an accepted file must encode back to its very bytes.
#include <algorithm>
#include <vector>

#include "editor/screen/driver_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    vld::sealDriverFile(bytes);
    std::optional<vld::DriverFile> driver = vld::decodeDriverFile(bytes);
    if (driver && vld::encodeDriverFile(*driver) != bytes) __builtin_trap();
    return 0;
}
