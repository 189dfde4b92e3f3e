#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/byte_file.h"

namespace vld {

// A file's bytes one at a time through a 4096-byte block buffer, as the decoders read them.
class BlockReader {
  public:
    explicit BlockReader(ByteFile& file) : file_(file) {}

    // The next byte without consuming it; false at the end of the file.
    bool peek(uint8_t& byte) {
        if (position_ == filled_) {
            filled_ = file_.read(block_);
            position_ = 0;
            if (filled_ == 0) return false;
        }
        byte = block_[position_];
        return true;
    }
    // Consumes the byte peek has just shown.
    void skip() { ++position_; }
    std::optional<uint8_t> next() {
        uint8_t byte = 0;
        if (!peek(byte)) return std::nullopt;
        skip();
        return byte;
    }
    // Forgets what was buffered, for a file opened afresh.
    void restart() { position_ = filled_ = 0; }

  private:
    ByteFile& file_;
    std::array<uint8_t, 4096> block_{};
    size_t position_ = 0;
    size_t filled_ = 0;
};

}  // namespace vld
