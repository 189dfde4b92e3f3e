/*
 * Reads a disk file or a block of memory through one interface: open or openMemory picks the
 * source, closing any earlier one, and read, seek and size then branch on inMemory_. In memory
 * only a view is kept, so the caller's bytes must outlive the reading. The opener must have
 * returned true before read, seek or size is called, as they do not check for a null file_.
 */
#include "platform/byte_file.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace vld {

#ifdef _WIN32
// Only a file on a disk is opened: a device name (CON, NUL, COM1, ...) or a pipe is refused
// before a byte is read, as it could wait for input forever. The wide-character name reaches
// every file whatever the system's code page.
std::FILE* openForReading(const std::filesystem::path& path) {
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return nullptr;
    }
    // Ownership moves up at each step: the descriptor takes over the handle, then the stream takes
    // over the descriptor, so a failure closes only the latest owner.
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "rb");
    if (!file) _close(fd);
    return file;
}
#else
std::FILE* openForReading(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "rb");
}
#endif

bool ByteFile::open(const std::filesystem::path& path) {
    close();
    file_ = openForReading(path);
    path_ = path;
    return file_ != nullptr;
}

bool ByteFile::openMemory(std::span<const uint8_t> bytes) {
    close();
    // Empty bytes count as not opened, unlike an empty file on disk, which opens and reads as zero
    // bytes.
    inMemory_ = !bytes.empty();
    memory_ = bytes;
    memoryAt_ = 0;
    path_ = "memory";
    return inMemory_;
}

void ByteFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    inMemory_ = false;
}

size_t ByteFile::read(std::span<uint8_t> buffer) {
    if (inMemory_) {
        // A seek may have left memoryAt_ past the end, and the cap keeps the subtraction from
        // wrapping: with 10 bytes and memoryAt_ at 12, left is 0.
        uint64_t left = memory_.size() - std::min<uint64_t>(memoryAt_, memory_.size());
        size_t got = static_cast<size_t>(std::min<uint64_t>(left, buffer.size()));
        if (got > 0) std::memcpy(buffer.data(), memory_.data() + memoryAt_, got);
        memoryAt_ += got;
        return got;
    }
    size_t got = std::fread(buffer.data(), 1, buffer.size(), file_);
    if (got < buffer.size() && std::ferror(file_)) throw IoError("read error in " + path_.string());
    return got;
}

void ByteFile::seek(uint64_t offset) {
    if (inMemory_) {
        memoryAt_ = offset;
        return;
    }
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) {
        throw IoError("seek error in " + path_.string());
    }
}

uint64_t ByteFile::size() {
    if (inMemory_) return memory_.size();
    // The position is saved and put back, so size can be called between reads.
    long here = std::ftell(file_);
    if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0)
        throw IoError("cannot size " + path_.string());
    long end = std::ftell(file_);
    if (end < 0 || std::fseek(file_, here, SEEK_SET) != 0)
        throw IoError("cannot size " + path_.string());
    return static_cast<uint64_t>(end);
}

}  // namespace vld
