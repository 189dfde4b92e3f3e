#include "editor/files/icon_import.h"

#include <gtest/gtest.h>

#include "editor/core/editor.h"
#include "editor/document/board.h"
#include "editor/screen/graphics_kernel.h"
#include "platform/byte_file.h"
#include "tests/test_support.h"

namespace vld {
namespace {

// A format of this test's own, to show that a decoder and one row make an import: a file whose
// first byte is "R" is refused, "S" gives a whole set of icons 1..10 filled with their number,
// and any other first byte fills one icon with that colour.
DecodedIcons decodeTestFile(const std::filesystem::path& path) {
    ByteFile file;
    if (!file.open(path)) throw IoError("cannot be opened");
    std::array<uint8_t, 1> first{};
    if (file.read(first) != 1 || first[0] == 'R') return {.refused = "Bad file !"};
    if (first[0] == 'S') {
        std::array<PixelGrid, kIconCount> set;
        for (int icon = 1; icon <= kIconCount; ++icon)
            set[static_cast<size_t>(icon - 1)].fill(static_cast<uint8_t>(icon));
        return {.set = set, .warning = "EOF bad !"};
    }
    PixelGrid icon;
    icon.fill(first[0]);
    return {.icon = icon};
}

constexpr IconImport kTestFormat{layout::kPcxButton,         false,          ".TST:", ".tst",
                                 &EditorState::pcxDirectory, decodeTestFile, "Done."};

class IconImportTest : public test::ScreenTest {
  protected:
    test::TemporaryDirectory directory;
    void import(const std::string& name) {
        // Past the idle polls in which the button press drops waiting keys.
        machine.idle().idle().type(name + "\r");
        importIcons(ed, kTestFormat);
    }
};

TEST_F(IconImportTest, OnePictureGoesThroughThePreviewIntoTheCurrentIcon) {
    test::writeFile("seven.tst", {7});
    ed.state.pcxDirectory = "";
    ed.state.currentIcon = 3;
    import("seven");
    EXPECT_EQ(message(2), "Importing...");
    EXPECT_EQ(message(1), "Done.");
    EXPECT_EQ(ed.icons.icon(3).at(1, 1), 7);
    EXPECT_EQ(ed.icons.icon(3).at(64, 64), 7);
    EXPECT_EQ(ed.gfx.readPixel(previewX(64), previewY(64)), 7);
    EXPECT_TRUE(test::screenShowsIcon(ed));
    EXPECT_FALSE(ed.state.saved);
    EXPECT_NE(ed.icons.icon(2).at(1, 1), 7) << "only the current icon";
}

TEST_F(IconImportTest, AWholeSetReplacesEveryIconAndShowsTheFirst) {
    test::writeFile("set.tst", {'S'});
    ed.state.pcxDirectory = "";
    ed.state.currentIcon = 4;
    ed.state.undoAvailable = true;
    ed.icons.description(2) = "old";
    import("set");
    EXPECT_EQ(message(3), "Importing...");
    EXPECT_EQ(message(2), "EOF bad !");
    EXPECT_EQ(message(1), "Done.");
    for (int icon = 1; icon <= kIconCount; ++icon) EXPECT_EQ(ed.icons.icon(icon).at(32, 32), icon);
    EXPECT_EQ(ed.icons.description(2).size(), 0u);
    EXPECT_EQ(ed.state.currentIcon, 1);
    EXPECT_FALSE(ed.state.undoAvailable);
    EXPECT_TRUE(test::screenShowsIcon(ed));
}

// A file that is refused, missing or unreadable changes nothing and says why.
TEST_F(IconImportTest, WhatIsNotTakenLeavesTheSetAsItWas) {
    test::writeFile("refused.tst", {'R'});
    std::filesystem::create_directory("folder.tst");  // it opens, but its first read fails
    ed.state.pcxDirectory = "";
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"refused", "Bad file !"}, {"missing", "Open error !"}, {"folder", "Open error !"}};
    for (const auto& c : cases) {
        IconSet before = ed.icons;
        ed.state.saved = true;
        import(c.name);
        EXPECT_EQ(message(), c.message) << c.name;
        EXPECT_EQ(ed.icons.pictures, before.pictures) << c.name;
        EXPECT_TRUE(ed.state.saved) << c.name;
    }
}

}  // namespace
}  // namespace vld
