// The settings file parser.
#include <string>

#include "editor/shell/settings.h"
#include "fuzz/fuzz_support.h"

// Applies the input, zero bytes included, as settings text to the one editor all inputs share.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::applySettings(vld::fuzz::editor().ed,
                       std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
