// The screen picture check on bytes alone, as vldreel takes the editor's palette from vld.002:
// a picture it calls sound must be one the encoder could have written, and its palette is read
// from its last 768 bytes.
#include <cstdint>
#include <span>

#include "editor/screen/screen_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    if (!vld::screenPictureIsSound(bytes)) return 0;
    if (size < vld::kPictureHeaderSize + 1 + 768) __builtin_trap();
    vld::DacTable dac = vld::pictureDac(std::span<const uint8_t, 768>(bytes.end() - 768, 768));
    for (const vld::Rgb6& entry : dac) {
        if (entry.red > 63 || entry.green > 63 || entry.blue > 63) __builtin_trap();
    }
    return 0;
}
