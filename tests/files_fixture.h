#pragma once

// The fixture the file commands' tests share: an editor screen in a scratch folder of its own,
// a save and a load typed at their prompts, and the files they are given. The tests are written
// in vld::test, so that they name these and the test support as they stand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/layout.h"
#include "editor/files/reel_data_file.h"
#include "tests/test_support.h"

namespace vld::test {

class FilesTest : public test::ScreenTest {
  protected:
    test::TemporaryDirectory directory;
    // Keys for the next prompt, after the waiting keys its command throws away.
    void typeAtPrompt(const std::string& keys) { machine.idle().idle().type(keys); }
    void save(const std::string& name) {
        click(layout::kSaveButton);
        typeAtPrompt(name + "\r");
    }
    void load(const std::string& name) {
        click(layout::kLoadButton);
        typeAtPrompt(name + "\r");
    }
    // The names of the files in the folder as it lists them, whatever the file system's case
    // rules say of other spellings.
    static std::vector<std::string> namesHere() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A valid reel data file's bytes with every pixel of icon i (1..10) set to i.
    static std::vector<uint8_t> numberedSet() {
        IconSet set;
        for (int icon = 1; icon <= kIconCount; ++icon)
            set.icon(icon).fill(static_cast<uint8_t>(icon));
        return encodeReelDataFile(set);
    }
};

// A PCX file of one plane of 8 bits, its picture from (x1, y1) to (x2, y2), and then the codes.
inline std::vector<uint8_t> pcxFile(int x1, int y1, int x2, int y2,
                                    const std::vector<uint8_t>& codes) {
    constexpr size_t kHeaderSize = 128;
    std::vector<uint8_t> bytes(kHeaderSize + codes.size(), 0);
    bytes[0] = 10;
    bytes[3] = 8;
    bytes[65] = 1;  // one plane
    for (auto [at, value] : {std::pair{4, x1}, {6, y1}, {8, x2}, {10, y2}}) {
        bytes[at] = static_cast<uint8_t>(value);
        bytes[at + 1] = static_cast<uint8_t>(value >> 8);
    }
    std::copy(codes.begin(), codes.end(), bytes.begin() + kHeaderSize);
    return bytes;
}

}  // namespace vld::test
