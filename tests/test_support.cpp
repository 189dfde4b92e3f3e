#include "tests/test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <random>

namespace vld::test {

namespace fs = std::filesystem;

fs::path dataDirectory() { return VELDAMOR_TEST_DATA_DIR; }

TemporaryDirectory::TemporaryDirectory() : previous_(fs::current_path()) {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("veldamor-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    fs::create_directories(path_);
    fs::current_path(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

EditorFixture::EditorFixture() {
    ::setenv("VELDAMOR_DATA_DIR", dataDirectory().c_str(), 1);
    ed.gfx.openGraphics();
}

}  // namespace vld::test
