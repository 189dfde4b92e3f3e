#include "platform/byte_file.h"

namespace vld {

bool ByteFile::open(const std::filesystem::path& path) {
    close();
    file_ = std::fopen(path.c_str(), "rb");
    path_ = path;
    return file_ != nullptr;
}

bool ByteFile::openMemory(std::span<const uint8_t> bytes) {
    close();
    // A read-only stream never writes to the buffer it is given.
    file_ =
        bytes.empty() ? nullptr : fmemopen(const_cast<uint8_t*>(bytes.data()), bytes.size(), "rb");
    path_ = "memory";
    return file_ != nullptr;
}

void ByteFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

size_t ByteFile::read(std::span<uint8_t> buffer) {
    size_t got = std::fread(buffer.data(), 1, buffer.size(), file_);
    if (got < buffer.size() && std::ferror(file_)) throw IoError("read error in " + path_.string());
    return got;
}

void ByteFile::seek(uint64_t offset) {
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) {
        throw IoError("seek error in " + path_.string());
    }
}

uint64_t ByteFile::size() {
    long here = std::ftell(file_);
    if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0)
        throw IoError("cannot size " + path_.string());
    long end = std::ftell(file_);
    if (end < 0 || std::fseek(file_, here, SEEK_SET) != 0)
        throw IoError("cannot size " + path_.string());
    return static_cast<uint64_t>(end);
}

}  // namespace vld
