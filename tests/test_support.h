#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/shell/editor.h"
#include "platform/scripted_machine.h"

namespace vld::test {

// The data files the build drew.
std::filesystem::path dataDirectory();

// A scratch directory made current for one test and removed afterwards.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFile(const std::filesystem::path& path);

// Points the program's data directory elsewhere for the life of the object.
class DataDirectoryOverride {
  public:
    explicit DataDirectoryOverride(const std::filesystem::path& directory);
    ~DataDirectoryOverride();
};

// A fresh editor on a scripted machine with graphics open, as the start sequence leaves it.
struct EditorFixture {
    ScriptedMachine machine;
    Editor ed{machine};
    EditorFixture();
};

}  // namespace vld::test
