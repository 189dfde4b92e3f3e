#pragma once

#include <filesystem>
#include <string>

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
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// A fresh editor on a scripted machine with graphics open, its DAC and font as at start.
struct EditorFixture {
    ScriptedMachine machine;
    Editor ed{machine};
    EditorFixture();
};

}  // namespace vld::test
