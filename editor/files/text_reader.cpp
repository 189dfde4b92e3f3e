/*
 * Reads text by looking at a byte with peek before taking it with skip, so a call can stop in
 * front of the byte that ends it. The text ends where the bytes run out or at a kEndOfText byte,
 * which the text and line calls leave in place for atEnd to see. readText also leaves a carriage
 * return, for skipLine or readLine to take.
 */
#include "editor/files/text_reader.h"

#include <algorithm>

namespace vld {

namespace {
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
}  // namespace

bool TextReader::open(const std::filesystem::path& path) {
    bytes_.restart();
    return file_.open(path);
}

bool TextReader::openMemory(std::span<const uint8_t> bytes) {
    bytes_.restart();
    return file_.openMemory(bytes);
}

uint8_t TextReader::readByte() {
    return bytes_.next().value_or(kEndOfText);
}

void TextReader::readBytes(std::span<uint8_t> into) {
    size_t taken = bytes_.take(into);
    std::fill(into.begin() + static_cast<long>(taken), into.end(), kEndOfText);
}

std::string TextReader::readText(size_t maxLength) {
    std::string text;
    uint8_t byte = 0;
    while (text.size() < maxLength && bytes_.peek(byte) && byte != kCarriageReturn &&
           byte != kEndOfText) {
        text.push_back(static_cast<char>(byte));
        bytes_.skip();
    }
    return text;
}

// Unlike in readLine, a line feed alone does not end the line here.
void TextReader::skipLine() {
    uint8_t byte = 0;
    while (bytes_.peek(byte) && byte != kEndOfText) {
        bytes_.skip();
        if (byte == kCarriageReturn) {
            if (bytes_.peek(byte) && byte == kLineFeed) bytes_.skip();
            return;
        }
    }
}

std::string TextReader::readLine(size_t maxLength) {
    std::string line;
    uint8_t byte = 0;
    while (bytes_.peek(byte) && byte != kEndOfText) {
        bytes_.skip();
        if (byte == kLineFeed) break;
        if (byte == kCarriageReturn) {
            if (bytes_.peek(byte) && byte == kLineFeed) bytes_.skip();
            break;
        }
        // Bytes past maxLength are still taken but dropped: "abcdef" with 4 gives "abcd", and the
        // next call starts on the next line.
        if (line.size() < maxLength) line.push_back(static_cast<char>(byte));
    }
    return line;
}

bool TextReader::atEnd() {
    uint8_t byte = 0;
    return !bytes_.peek(byte) || byte == kEndOfText;
}

}  // namespace vld
