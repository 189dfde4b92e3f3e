// The PCX decoder alone, and importing a PCX icon through its button.

#include "editor/files/pcx_import.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/screen/graphics_kernel.h"
#include "platform/byte_file.h"
#include "tests/files_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

// Rows of one run each: 200, 223, 224, 255 and 7 in turn, one more than fits.
std::vector<uint8_t> runRows() {
    // 255 is a run of 63 (255 & 63) and 193 a run of 1, so the two runs fill a row's 64 columns
    // exactly. Values from 192 up need a run even for one pixel, as they would be read as run
    // codes themselves.
    std::vector<uint8_t> codes;
    const uint8_t values[] = {200, 223, 224, 255, 7};
    for (int row = 0; row < 64; ++row)
        codes.insert(codes.end(), {255, values[row % 5], 193, values[row % 5]});
    return codes;
}

// The decoder alone, as vldreel uses it: which refusal, or the grid.
TEST(PcxDecoderTest, RefusalsAndTheDecodedGrid) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<PcxRefusal> refused;
    };
    std::vector<uint8_t> threePlanes = pcxFile(0, 0, 63, 63, runRows());
    // The window stays 64 x 64, so only the plane count in byte 65 can cause the refusal.
    threePlanes[65] = 3;
    // The reader compares differences, not corners: 73 - 10 and 83 - 20 are both 63, so a window
    // away from the origin is taken, while 64 - 0 is one too many.
    for (const Case& c : {Case{"short", {10, 5, 1}, PcxRefusal::NotOnePlaneOf8Bits},
                          Case{"three planes", threePlanes, PcxRefusal::NotOnePlaneOf8Bits},
                          Case{"64 x 65", pcxFile(0, 0, 63, 64, runRows()), PcxRefusal::Not64By64},
                          Case{"64 x 64", pcxFile(10, 20, 73, 83, runRows()), std::nullopt}}) {
        ByteFile file;
        ASSERT_TRUE(file.openMemory(c.bytes));
        PcxIcon picture = readPcxFile(file);
        EXPECT_EQ(picture.refused, c.refused) << c.name;
        if (c.refused) continue;
        EXPECT_EQ(picture.pixels.at(1, 1), 200) << c.name;
        // Grid rows count from 1, so row 3 has the third value, 224, the lowest that becomes
        // background.
        EXPECT_EQ(picture.pixels.at(64, 3), kBackgroundColour) << c.name << ": 224 and up";
        EXPECT_EQ(picture.pixels.at(32, 5), 7) << c.name;
    }
    // 191 is the last code that is a pixel itself; 192 is the first run, of no pixels.
    ByteFile edge;
    std::vector<uint8_t> edgeBytes = pcxFile(0, 0, 63, 63, {191, 192, 5, 193, 6});
    ASSERT_TRUE(edge.openMemory(edgeBytes));
    PcxIcon edgePicture = readPcxFile(edge);
    // 191 fills column 1, the run of 0 uses up its 5 without moving on, and the run of 1 puts 6 in
    // column 2. Column 3 then finds no code.
    EXPECT_EQ(edgePicture.pixels.at(1, 1), 191);
    EXPECT_EQ(edgePicture.pixels.at(2, 1), 6);
    EXPECT_EQ(edgePicture.pixels.at(3, 1), kBackgroundColour);
    EXPECT_EQ(edgePicture.endedInRow, 1) << "the data ends inside the first row";
    // Where the data ends: nowhere for a whole picture, else the row it ends in.
    for (auto [codes, row] :
         {std::pair{runRows(), std::optional<int>()},
          std::pair{std::vector<uint8_t>{}, std::optional<int>(1)},
          std::pair{std::vector<uint8_t>{255, 9, 193, 9, 200}, std::optional<int>(2)}}) {
        ByteFile cut;
        std::vector<uint8_t> bytes = pcxFile(0, 0, 63, 63, codes);
        ASSERT_TRUE(cut.openMemory(bytes));
        // In the last case 63 + 1 nines fill row 1, then 200 opens a run of 8 whose value is
        // missing, so the data ends in row 2.
        EXPECT_EQ(readPcxFile(cut).endedInRow, row);
    }

    EXPECT_EQ(refusalMessage(PcxRefusal::NotOnePlaneOf8Bits), "Bad file !");
    EXPECT_EQ(refusalMessage(PcxRefusal::Not64By64), "Size<>64x64.");
}

class PcxTest : public FilesTest {
  protected:
    // Only queues the click and the typed name; run() plays them, so several imports can wait for
    // one run. The name goes without its extension, which the import adds.
    void import(const std::string& name) {
        click(layout::kPcxButton, kLeft);
        typeAtPrompt(name + "\r");
    }
};

TEST_F(PcxTest, ImportsThroughThePreviewWithTheColourRule) {
    test::writeFile("runs.pcx", pcxFile(10, 20, 73, 83, runRows()));
    import("runs");
    run();
    EXPECT_EQ(message(), "OK.");
    const PixelGrid& icon = ed.icons.icon(1);
    EXPECT_EQ(icon.at(1, 1), 200);
    EXPECT_EQ(icon.at(64, 2), 223);
    EXPECT_EQ(icon.at(10, 3), kBackgroundColour);
    EXPECT_EQ(icon.at(10, 4), kBackgroundColour);
    EXPECT_EQ(icon.at(64, 5), 7);
    EXPECT_FALSE(ed.state.undoAvailable) << "no snapshot";
    // One screen line for each of the 64 picture rows. Every fifth row is filled with 7, so a run
    // drawn too far would show as a 7 here.
    for (int y = 159; y <= 222; ++y)
        ASSERT_NE(ed.gfx.readPixel(637, y), 7) << "runs stop at the row end";
}

TEST_F(PcxTest, RefusesOtherSizesAndShortFiles) {
    test::writeFile("tall.pcx", pcxFile(0, 0, 63, 64, runRows()));
    test::writeFile("tiny.pcx", {10, 5, 1});
    import("tall");
    import("tiny");
    run();
    // Both imports went through one run: the earlier refusal is read at 3, the later one at 1.
    EXPECT_EQ(message(3), "Size<>64x64.");
    EXPECT_EQ(message(1), "Bad file !");
    EXPECT_TRUE(ed.state.saved);
}

TEST_F(PcxTest, OnlyOnePlaneOf8BitsIsTaken) {
    // Three and four planes, then 1 and 4 bits a pixel, each with a good size and whole data, so
    // that the layout alone is at fault.
    for (auto [at, value] : {std::pair{65, 3}, {65, 4}, {3, 1}, {3, 4}}) {
        std::vector<uint8_t> bytes = pcxFile(0, 0, 63, 63, runRows());
        bytes[static_cast<size_t>(at)] = static_cast<uint8_t>(value);
        test::writeFile("planes.pcx", bytes);
        import("planes");
        run();
        EXPECT_EQ(message(), "Bad file !") << "byte " << at << " = " << value;
        EXPECT_TRUE(ed.state.saved);
    }
    // A plain return, not a skip: the four cases above have already been checked without
    // ImageMagick.
    if (std::system("command -v convert >/dev/null 2>&1") != 0) return;
    // ImageMagick writes a true-colour picture as three planes.
    ASSERT_EQ(std::system("convert -size 64x64 gradient:red-blue -type TrueColor rgb.pcx"), 0);
    import("rgb");
    run();
    EXPECT_EQ(message(), "Bad file !");
}

TEST_F(PcxTest, ARunPastTheRowEndIsCutAndTheNextRowStartsAfresh) {
    // 63 pixels of 9, then a run of ten 5s of which only one fits, then a 7 on row 2.
    test::writeFile("cut.pcx", pcxFile(0, 0, 63, 63, {255, 9, 192 | 10, 5, 7}));
    import("cut");
    run();
    const PixelGrid& icon = ed.icons.icon(1);
    EXPECT_EQ(icon.at(63, 1), 9);
    // After the nines the column is 64, so the run of ten is cut at min(64 + 10, 65) and sets one
    // pixel. The column still moves on by ten, which ends the row.
    EXPECT_EQ(icon.at(64, 1), 5);
    EXPECT_EQ(icon.at(1, 2), 7) << "the run does not continue onto row 2";
    EXPECT_EQ(icon.at(2, 2), kBackgroundColour);
}

TEST_F(PcxTest, DataEndingEarlyLeavesTheRestBackground) {
    // Filled with 3 first, so that background found afterwards must come from the import and not
    // from an icon that was blank already.
    ed.icons.icon(1).fill(3);
    redrawBoard(ed);
    test::writeFile("half.pcx", pcxFile(0, 0, 63, 63, {255, 9, 193, 9, 200}));
    import("half");
    run();
    EXPECT_EQ(ed.icons.icon(1).at(64, 1), 9);
    EXPECT_EQ(ed.icons.icon(1).at(1, 2), kBackgroundColour);
    EXPECT_EQ(ed.icons.icon(1).at(64, 64), kBackgroundColour);
}

TEST_F(PcxTest, APictureFromImageMagickImportsAsItLooks) {
    if (std::system("command -v convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    // Two halves of 32 columns side by side make 64 x 64, and a palette picture of depth 8 is
    // stored as one plane of colour indices.
    ASSERT_EQ(
        std::system("convert -size 32x64 xc:red -size 32x64 xc:blue +append -type Palette -depth 8 "
                    "halves.pcx 2>/dev/null"),
        0);
    import("halves");
    run();
    const PixelGrid& icon = ed.icons.icon(1);
    for (int y = 1; y <= 64; ++y) {
        // Each half is compared with its own pixel in row 1, as the indices depend on the palette
        // ImageMagick writes.
        for (int x = 1; x <= 64; ++x)
            ASSERT_EQ(icon.at(x, y), icon.at(x <= 32 ? 1 : 64, 1)) << x << "," << y;
    }
    // Without this an icon of one single colour would pass the loop above.
    EXPECT_NE(icon.at(1, 1), icon.at(64, 1));
}

}  // namespace
}  // namespace vld::test
