/*
 * Exercises the picture decoder, the soundness check and the encoder with files built in memory.
 * pictureFile wraps pixel codes in a header, marker and palette, and plainRow supplies codes for
 * whole rows. The fixture writes such a file to a temporary data directory, then opens, draws and
 * closes it through the editor, and the tests read the pixels back. The soundness test needs no
 * editor, because it hands the bytes over directly.
 */
#include "editor/screen/screen_picture.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/screen/graphics_kernel.h"
#include "tests/test_support.h"

namespace vld {
namespace {

// A picture file of the given pixel codes and a palette whose entry n is (4n, 4n, 4n) mod 256.
std::vector<uint8_t> pictureFile(const std::vector<uint8_t>& codes) {
    std::vector<uint8_t> file;
    file.reserve(kPictureHeaderSize + codes.size() + 769);
    file.resize(kPictureHeaderSize, 0xEE);
    for (uint8_t code : codes) file.push_back(code);
    // Marker and palette are located by their distance from the end of the file, so they follow
    // the codes however many there are.
    file.push_back(12);
    for (int entry = 0; entry < 256; ++entry) {
        for (int channel = 0; channel < 3; ++channel)
            file.push_back(static_cast<uint8_t>(4 * entry));
    }
    return file;
}

// Codes that fill one row exactly with the colour.
std::vector<uint8_t> plainRow(uint8_t colour) {
    // A run's length has six bits, so 63 is the longest: ten runs of 63 give 630 pixels and one of
    // 10 completes the 640, in 22 bytes.
    std::vector<uint8_t> codes;
    for (int run = 0; run < 10; ++run) codes.insert(codes.end(), {192 | 63, colour});
    codes.insert(codes.end(), {192 | 10, colour});
    return codes;
}

class ScreenPictureTest : public ::testing::Test {
  protected:
    // Declaration order matters: the directory must exist before the override takes its path, and
    // members are destroyed in reverse, the directory last.
    test::TemporaryDirectory directory;
    test::DataDirectoryOverride data{directory.path()};
    test::EditorFixture fixture;
    Editor& ed = fixture.ed;

    void draw(const std::vector<uint8_t>& codes, bool paletteFirst) {
        // Written in lower case but opened in upper case, so the lookup has to find the file
        // whatever the case of its name.
        test::writeFile("pic.001", pictureFile(codes));
        openScreenPicture(ed, "PIC.001");
        if (paletteFirst) loadPicturePalette(ed);
        drawScreenPicture(ed);
        closeScreenPicture(ed);
    }
};

TEST_F(ScreenPictureTest, RunPastTheRowEndIsCutAndCode192PaintsNothing) {
    // Row 0: 630 pixels of 1, code 192 with its colour byte, then a run of 20 of colour 2 of
    // which only 10 fit; row 1 starts with the next code.
    std::vector<uint8_t> codes;
    for (int run = 0; run < 10; ++run) codes.insert(codes.end(), {192 | 63, 1});
    // 192 AND 63 is a run of 0, yet its colour byte must still be consumed. Left in the stream, 99
    // would be below 192 and so paint one pixel.
    codes.insert(codes.end(), {192, 99});
    // The row stands at 630, so this run would reach 650; its last 10 pixels are dropped, not
    // carried to row 1.
    codes.insert(codes.end(), {192 | 20, 2});
    std::vector<uint8_t> row1 = plainRow(3);
    codes.insert(codes.end(), row1.begin(), row1.end());
    for (int row = 2; row < 480; ++row) codes.insert(codes.end(), row1.begin(), row1.end());
    draw(codes, true);
    EXPECT_EQ(ed.gfx.readPixel(629, 0), 1);
    EXPECT_EQ(ed.gfx.readPixel(630, 0), 2);
    EXPECT_EQ(ed.gfx.readPixel(639, 0), 2);
    EXPECT_EQ(ed.gfx.readPixel(0, 1), 3);
    EXPECT_EQ(ed.gfx.readPixel(639, 479), 3);
    for (int x = 0; x < 640; ++x) ASSERT_NE(ed.gfx.readPixel(x, 0), 99);
}

TEST(ScreenPictureSoundTest, RefusedOnlyWhenTheRowsRunIntoTheMarkerOrThePaletteIsMissing) {
    std::vector<uint8_t> rows;
    for (int row = 0; row < 480; ++row) {
        std::vector<uint8_t> one = plainRow(static_cast<uint8_t>(row % 192));
        rows.insert(rows.end(), one.begin(), one.end());
    }
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>& codes)> change;
        bool sound;
    };
    const Case cases[] = {
        {"exact", [](auto&) {}, true},
        {"a spare byte", [](auto& codes) { codes.push_back(5); }, true},
        {"spare codes", [](auto& codes) { codes.insert(codes.end(), 300, 192 | 7); }, true},
        {"the last colour byte missing", [](auto& codes) { codes.pop_back(); }, false},
        {"479 rows", [](auto& codes) { codes.resize(codes.size() - plainRow(0).size()); }, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> codes = rows;
        // Each case edits its own copy of the 480 good rows, so no change leaks into the next one.
        c.change(codes);
        EXPECT_EQ(screenPictureIsSound(pictureFile(codes)), c.sound) << c.name;
    }
    std::vector<uint8_t> noPalette = pictureFile(rows);
    // What is left still ends in 769 bytes that can be taken for marker and palette, but these now
    // cover codes: of the 10560 code bytes only 9792 lie before them, too few for 480 rows.
    noPalette.resize(noPalette.size() - 768);
    EXPECT_FALSE(screenPictureIsSound(noPalette)) << "the palette missing";
}

// The palette lies at the end of the file, so reading it first must not make the drawing start
// there instead of at the first pixel code.
TEST_F(ScreenPictureTest, PaletteLoadedFirstDoesNotDisturbTheDecoding) {
    std::vector<uint8_t> codes;
    for (int row = 0; row < 480; ++row) {
        std::vector<uint8_t> line = plainRow(static_cast<uint8_t>(row % 150));
        codes.insert(codes.end(), line.begin(), line.end());
    }
    draw(codes, true);
    for (int row = 0; row < 480; row += 37) ASSERT_EQ(ed.gfx.readPixel(320, row), row % 150);
    // 8-bit values taken down to 6 bits; entry 255 never reaches the DAC.
    EXPECT_EQ(ed.palette[10], (Rgb6{10, 10, 10}));
    // Entry 255 is stored as 1020 mod 256 = 252, and 252 shifted right by two is 63.
    EXPECT_EQ(ed.palette[255], (Rgb6{63, 63, 63}));
    EXPECT_EQ(fixture.machine.dac()[10], (Rgb6{10, 10, 10}));
    EXPECT_EQ(fixture.machine.dac()[255], (Rgb6{}));
}

TEST_F(ScreenPictureTest, EncoderRoundTripsEveryColour) {
    std::array<uint8_t, kScreenWidth * kScreenHeight> screen{};
    // Stretches of 7 do not divide 640: pixels 637 to 639 and 640 to 643 share colour 91, so the
    // encoder has to split that stretch at the row's end. Colours from 192 up occur too, and those
    // need a run even for a single pixel.
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<uint8_t>((i / 7) % 256);
    std::array<uint8_t, 768> palette{};
    test::writeFile("round.002", encodeScreenPicture(screen, palette));
    openScreenPicture(ed, "round.002");
    drawScreenPicture(ed);
    closeScreenPicture(ed);
    EXPECT_EQ(fixture.machine.screen().pixels, screen);
}

TEST_F(ScreenPictureTest, MissingPictureIsAnIoError) {
    EXPECT_THROW(openScreenPicture(ed, "nothing.001"), IoError);
}

}  // namespace
}  // namespace vld
