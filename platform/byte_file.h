#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace vld {

// An input/output failure on a file that was opened; the editor reports it instead of going on
// with half-read data.
struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file opened for reading bytes as a C stream ("rb"); nothing when it cannot be opened. On
// Windows only a file on a disk is opened, never a device such as CON or a pipe.
std::FILE* openForReading(const std::filesystem::path& path);

// A file opened for reading bytes. Reads past the end are short, not errors; a failing read or
// seek throws IoError. Bytes in memory read the same way, seeks past their end included.
class ByteFile {
  public:
    ByteFile() = default;
    ~ByteFile() { close(); }
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    bool open(const std::filesystem::path& path);
    // Reads the bytes as if they were a file's (the fuzz targets feed decoders this way).
    bool openMemory(std::span<const uint8_t> bytes);
    void close();
    bool isOpen() const { return file_ != nullptr || inMemory_; }

    // Reads up to buffer.size() bytes; returns how many were read.
    size_t read(std::span<uint8_t> buffer);
    void seek(uint64_t offset);
    uint64_t size();

  private:
    std::FILE* file_ = nullptr;
    bool inMemory_ = false;
    std::span<const uint8_t> memory_;
    uint64_t memoryAt_ = 0;
    std::filesystem::path path_;
};

}  // namespace vld
