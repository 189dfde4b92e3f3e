#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/byte_file.h"

namespace vld {

inline constexpr size_t kPictureReadBufferSize = 4096;

// A screen picture being decoded: its open file and the block of it read ahead.
struct PictureReader {
    ByteFile file;
    std::array<uint8_t, kPictureReadBufferSize> buffer{};
    size_t position = kPictureReadBufferSize;  // at the end: the buffer is empty
};

}  // namespace vld
