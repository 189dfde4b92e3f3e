#include "tests/test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace vld::test {

namespace fs = std::filesystem;

fs::path dataDirectory() {
    return VELDAMOR_TEST_DATA_DIR;
}

TemporaryDirectory::TemporaryDirectory() : previous_(fs::current_path()) {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("veldamor-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    fs::create_directories(path_);
    fs::current_path(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

DataDirectoryOverride::DataDirectoryOverride(const fs::path& directory) {
    ::setenv("VELDAMOR_DATA_DIR", directory.c_str(), 1);
}

DataDirectoryOverride::~DataDirectoryOverride() {
    ::unsetenv("VELDAMOR_DATA_DIR");
}

EditorFixture::EditorFixture() {
    ed.gfx.openGraphics();
}

}  // namespace vld::test
