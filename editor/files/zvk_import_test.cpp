// Importing a ZVK file of ten icons through its button.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/layout.h"
#include "tests/files_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

// Builds a file whose blocks all hold one value. The blank after the name is the single byte the
// reader drops before the blocks, and 2560 is ten icons of 256 blocks. The default 174 decodes to
// 24, which the tests expect to be the background.
std::vector<uint8_t> zvkFile(const std::string& nameField, uint8_t block = 174) {
    std::string head = ".Reel data file.\r\n" + nameField + " ";
    std::vector<uint8_t> bytes(head.begin(), head.end());
    bytes.resize(bytes.size() + 2560, block);
    for (char ch : std::string("Redu\r\n")) bytes.push_back(static_cast<uint8_t>(ch));
    return bytes;
}

class ZvkTest : public FilesTest {
  protected:
    void import(const std::string& name) {
        click(layout::kZvkButton, kLeft);
        typeAtPrompt(name + "\r");
    }
};

TEST_F(ZvkTest, FileIconsGoToTheirPlacesInBlocksOfFour) {
    std::vector<uint8_t> bytes = zvkFile("FIFTEEN CHARS..");
    // 18 bytes of header line, 15 of name and 1 dropped byte.
    size_t blocks = 34;
    // The first block of file icon k decodes to k, so each icon can be recognised where it lands.
    for (int fileIcon = 0; fileIcon < 10; ++fileIcon)
        bytes[blocks + 256 * fileIcon] = static_cast<uint8_t>(150 + fileIcon);
    bytes[blocks + 255] = 0;  // block (15,15) of the first file icon
    test::writeFile("reel.zvk", bytes);
    ed.state.clipWidth = 5;
    ed.clipBuffer.at(1, 1) = 3;
    ed.icons.description(2) = "x";
    machine.click(test::boardX(1), test::boardY(1));  // a snapshot that the import makes stale
    import("reel");
    click(layout::kUndoButton);
    run();
    // message(1) is the newest line, so the import's "Ok." stands just above the answer to the
    // undo click.
    EXPECT_EQ(message(2), "Ok.");
    EXPECT_EQ(message(1), "Not possible.");
    EXPECT_EQ(ed.icons.icon(5).at(1, 1), 0) << "the first file icon lands in icon 5";
    EXPECT_EQ(ed.icons.icon(5).at(4, 4), 0);
    EXPECT_EQ(ed.icons.icon(5).at(5, 5), kBackgroundColour);
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), 3) << "the fourth in icon 1";
    EXPECT_EQ(ed.icons.icon(8).at(1, 1), 9) << "the tenth in icon 8";
    const int kPlaceOf[kIconCount] = {5, 9, 10, 1, 7, 6, 3, 2, 4, 8};
    for (int fileIcon = 0; fileIcon < kIconCount; ++fileIcon)
        EXPECT_EQ(ed.icons.icon(kPlaceOf[fileIcon]).at(2, 2), fileIcon) << "file icon " << fileIcon;
    // 0 - 150 wraps to 106, and block (15,15) covers pixels 61 to 64 both ways.
    for (int x = 61; x <= 64; ++x) EXPECT_EQ(ed.icons.icon(5).at(x, 64), 106);
    EXPECT_EQ(ed.icons.icon(5).at(60, 64), kBackgroundColour);
    EXPECT_EQ(ed.icons.description(2).size(), 0u);
    EXPECT_EQ(ed.clipBuffer.at(1, 1), kBackgroundColour);
    EXPECT_EQ(ed.state.clipWidth, 0) << "the clip is emptied with the set";
    EXPECT_EQ(ed.state.currentIcon, 1);
    EXPECT_FALSE(ed.state.saved);
}

TEST_F(ZvkTest, APasteAfterTheImportFindsTheClipEmpty) {
    test::writeFile("reel.zvk", zvkFile("FIFTEEN CHARS.."));
    // A size set by hand makes the clip count as filled: pasteClip looks only at the width, so
    // "Board empty." proves that the import reset it.
    ed.state.clipWidth = ed.state.clipHeight = 3;
    import("reel");
    click(layout::kPasteButton);
    run();
    EXPECT_EQ(message(2), "Board empty.");
    EXPECT_EQ(message(1), "OK.");
}

TEST_F(ZvkTest, AShortNameFieldShiftsTheBlocks) {
    // The field is still 15 bytes long, but its CR comes after five. The ten bytes left over are
    // read as blocks, so 160s stand where the trailer is looked for.
    std::vector<uint8_t> bytes = zvkFile("SHORT\r\n" + std::string(8, 'x'), 160);
    test::writeFile("short.zvk", bytes);
    ed.state.zvkDirectory = "";
    import("SHORT");
    run();
    // The name field stops at the CR; the CR is the byte after it and the LF the first block.
    EXPECT_EQ(ed.icons.icon(5).at(1, 1), static_cast<uint8_t>(10 - 150));
    // The misplaced trailer does not stop the import, and "Ok." is still the last line.
    EXPECT_EQ(message(), "Ok.");
}

TEST_F(ZvkTest, BadFilesAreRefusedAndCutFilesComplete) {
    test::writeFile("bad.zvk", {'x'});
    std::vector<uint8_t> cut = zvkFile("FIFTEEN CHARS..");
    // Leaves 966 block bytes: three whole icons and 198 blocks of the fourth. From there on each
    // byte read gives 26.
    cut.resize(1000);
    test::writeFile("cut.zvk", cut);
    import("bad");
    import("none");
    import("cut");
    run();
    EXPECT_EQ(message(7), "Bad file !");
    EXPECT_EQ(message(5), "Open error !");
    EXPECT_EQ(message(3), "Importing...");
    EXPECT_EQ(message(2), "EOF bad !");
    // 26 - 150 = -124, which wraps to 132.
    EXPECT_EQ(ed.icons.icon(8).at(1, 1), 132) << "missing blocks read as 26";
}

}  // namespace
}  // namespace vld::test
