#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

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
    // As many of the next bytes as there are, up to into.size(), block by block; how many.
    size_t take(std::span<uint8_t> into) {
        size_t taken = 0;
        uint8_t byte = 0;
        while (taken < into.size() && peek(byte)) {
            size_t count = std::min(into.size() - taken, filled_ - position_);
            std::copy_n(block_.begin() + static_cast<long>(position_), count,
                        into.begin() + static_cast<long>(taken));
            position_ += count;
            taken += count;
        }
        return taken;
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
