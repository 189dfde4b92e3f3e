#include "editor/files/text_reader.h"

namespace vld {

namespace {
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
}  // namespace

bool TextReader::open(const std::filesystem::path& path) {
    position_ = filled_ = 0;
    return file_.open(path);
}

bool TextReader::peek(uint8_t& byte) {
    if (position_ == filled_) {
        filled_ = file_.read(buffer_);
        position_ = 0;
        if (filled_ == 0) return false;
    }
    byte = buffer_[position_];
    return true;
}

bool TextReader::openMemory(std::span<const uint8_t> bytes) {
    position_ = filled_ = 0;
    return file_.openMemory(bytes);
}

uint8_t TextReader::readByte() {
    uint8_t byte = 0;
    if (!peek(byte)) return kEndOfText;
    ++position_;
    return byte;
}

std::string TextReader::readText(size_t maxLength) {
    std::string text;
    uint8_t byte = 0;
    while (text.size() < maxLength && peek(byte) && byte != kCarriageReturn && byte != kEndOfText) {
        text.push_back(static_cast<char>(byte));
        ++position_;
    }
    return text;
}

void TextReader::skipLine() {
    uint8_t byte = 0;
    while (peek(byte) && byte != kEndOfText) {
        ++position_;
        if (byte == kCarriageReturn) {
            if (peek(byte) && byte == kLineFeed) ++position_;
            return;
        }
    }
}

bool TextReader::atEnd() {
    uint8_t byte = 0;
    return !peek(byte) || byte == kEndOfText;
}

}  // namespace vld
