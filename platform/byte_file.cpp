#include "platform/byte_file.h"

#include <sys/stat.h>

namespace vld {

bool ByteFile::open(const std::filesystem::path& path) {
    close();
    file_ = std::fopen(path.c_str(), "rb");
    path_ = path;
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
    struct stat info {};
    if (fstat(fileno(file_), &info) != 0) throw IoError("cannot size " + path_.string());
    return static_cast<uint64_t>(info.st_size);
}

}  // namespace vld
