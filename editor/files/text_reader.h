#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/block_reader.h"
#include "platform/byte_file.h"

namespace vld {

inline constexpr uint8_t kEndOfText = 26;

// The three reads that every text-like file of the editor is read with. They decide what an
// odd file reads as, so they are part of the formats:
//   byte read   the next byte whatever it is; at the end of the file 26, consuming nothing
//   text read   up to N bytes, stopping before a CR or a 26 or at the end (LF is ordinary)
//   line skip   up to and including the next CR, then one LF if it follows; stops before a
//               26 and at the end
// and, for plain text documents written anywhere (the order form), a line read:
//   line read   up to N bytes of a line ended by CR LF, LF or CR, stopping before a 26; the
//               rest of the line and its end are consumed
class TextReader {
  public:
    bool open(const std::filesystem::path& path);
    bool openMemory(std::span<const uint8_t> bytes);
    void close() { file_.close(); }

    uint8_t readByte();
    // As many byte reads as `into` holds, at once.
    void readBytes(std::span<uint8_t> into);
    std::string readText(size_t maxLength);
    void skipLine();
    std::string readLine(size_t maxLength);
    // At the end of the text: the file is used up or the next byte is 26.
    bool atEnd();

  private:
    ByteFile file_;
    BlockReader bytes_{file_};
};

}  // namespace vld
