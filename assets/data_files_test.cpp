// The shipped data files keep the promises the editor relies on.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/core/layout.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/screen_picture.h"
#include "tests/test_support.h"

namespace vld {
namespace {

// Every test starts with the picture vld.002 already drawn on the fixture's screen, so the checks
// read pixels and not the bytes of the file. The fixture is declared before ed because ed is bound
// to a member of it.
class EditorPictureTest : public ::testing::Test {
  protected:
    test::EditorFixture fixture;
    Editor& ed = fixture.ed;

    void SetUp() override {
        openScreenPicture(ed, "vld.002");
        drawScreenPicture(ed);
        closeScreenPicture(ed);
    }
    uint8_t at(int x, int y) const { return ed.gfx.readPixel(x, y); }

    // Floods from the point in a colour the picture does not use and returns the bounds
    // of what was filled.
    PixelRect floodFrom(int x, int y) {
        // This is a full copy of the pixels, put back before returning. Without it the 250 pixels
        // of one flood would be counted in the bounds of the next.
        Framebuffer::Pixels before = fixture.machine.screen().pixels;
        ed.gfx.setSolidFill(250);
        ed.gfx.floodArea(x, y, kGridColour);
        PixelRect filled;
        // The scan covers the whole screen and not just the surroundings of the point, so a fill
        // that leaks through a gap in an outline shows up as bounds far larger than a cell.
        for (int py = 0; py < kScreenHeight; ++py) {
            for (int px = 0; px < kScreenWidth; ++px) {
                if (at(px, py) == 250) filled.include(px, py, px, py);
            }
        }
        fixture.machine.screen().pixels = before;
        return filled;
    }
};

TEST_F(EditorPictureTest, EverySwatchSeedLiesInAClosedCell) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 16; ++row) {
            // The swatches repeat every 14 pixels in both directions, so the last seed lies 42
            // pixels right of the first and 210 below it.
            int x = layout::kSwatchSeedX + 14 * column, y = layout::kSwatchSeedY + 14 * row;
            PixelRect cell = floodFrom(x, y);
            // Stops the test here when nothing was filled, since the bounds compared below would
            // mean nothing.
            ASSERT_FALSE(cell.empty());
            // The bounds are inclusive, so a difference of 12 is 13 filled pixels: the pitch of 14
            // less the one grid line that neighbouring cells share.
            EXPECT_EQ(cell.x2 - cell.x1, 12) << column << "," << row;
            EXPECT_EQ(cell.y2 - cell.y1, 12) << column << "," << row;
            EXPECT_LT(cell.x1, x);
            EXPECT_LT(cell.y1, y);
        }
    }
}

TEST_F(EditorPictureTest, BothIndicatorsAreClosedCellsInTheStartColours) {
    for (auto [x, y, colour] :
         {std::tuple{layout::kLeftIndicatorX, layout::kLeftIndicatorY, 0},
          std::tuple{layout::kRightIndicatorX, layout::kRightIndicatorY, 15}}) {
        EXPECT_EQ(at(x, y), colour);
        PixelRect cell = floodFrom(x, y);
        // These are upper limits, not exact sizes. An outline 11 pixels to either side of the
        // seed, 4 above and 13 below leaves differences of 20 and 15, which pass, while a leak
        // into the surrounding screen does not.
        EXPECT_LE(cell.x2 - cell.x1, 30);
        EXPECT_LE(cell.y2 - cell.y1, 20);
        EXPECT_GT(cell.y1, layout::kBoard.y2 + 1) << "clear of the board's last grid line";
    }
}

TEST_F(EditorPictureTest, PreviewBoardAndPanelHoldTheirColours) {
    // Both corners belong to the rectangle. The search ends at the first wrong pixel, so a failure
    // tells which area is wrong but not where.
    auto allOf = [&](const Rect& r, uint8_t colour) {
        for (int y = r.y1; y <= r.y2; ++y) {
            for (int x = r.x1; x <= r.x2; ++x) {
                if (at(x, y) != colour) return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(allOf(layout::kPreview, kBackgroundColour));
    EXPECT_TRUE(allOf(layout::kBoard, kBackgroundColour)) << "no button face reaches the board";
    EXPECT_TRUE(allOf(layout::kMessagePanel, 0));
}

TEST_F(EditorPictureTest, GridColourIsOnlyOnTheSwatchAndIndicatorOutlines) {
    // Any other 236 pixel could stop or leak a flood fill: the board's cells, a swatch, the
    // indicators and the program's own outlines all rely on it.
    const Rect& panel = layout::kPalettePanel;
    auto onSwatchGrid = [&](int x, int y) {
        // The inside test is needed because the remainders alone also hold outside the panel: a
        // pixel 14 to the left of it gives -14 % 14, which is 0.
        bool inside = x >= panel.x1 && x <= panel.x2 && y >= panel.y1 && y <= panel.y2;
        return inside && ((x - panel.x1) % 14 == 0 || (y - panel.y1) % 14 == 0);
    };
    auto onIndicatorOutline = [&](int x, int y) {
        for (int cx : {layout::kLeftIndicatorX, layout::kRightIndicatorX}) {
            // The outline is 23 pixels wide and 18 high around the seed. Both indicators are
            // measured from the left one's y, so they must stay on the same row.
            Rect cell{cx - 11, layout::kLeftIndicatorY - 4, cx + 11, layout::kLeftIndicatorY + 13};
            // This holds along the full length of the four lines through the edges; the range test
            // that follows cuts them down to the outline itself.
            bool onEdge = x == cell.x1 || x == cell.x2 || y == cell.y1 || y == cell.y2;
            if (onEdge && x >= cell.x1 && x <= cell.x2 && y >= cell.y1 && y <= cell.y2) return true;
        }
        return false;
    };
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (at(x, y) != kGridColour) continue;
            // The check goes one way: a grid-coloured pixel must lie on an outline, but a gap in
            // an outline passes here and is left to the flood tests. The assertion ends the test
            // at the first stray pixel.
            ASSERT_TRUE(onSwatchGrid(x, y) || onIndicatorOutline(x, y)) << x << "," << y;
        }
    }
}

TEST_F(EditorPictureTest, PressingAnyButtonLeavesItAsDrawn) {
    ed.pointer.hideCount = -1;  // keep the pointer off the screen
    for (const Rect& button :
         {layout::kLoadButton, layout::kLineTool, layout::kQuitButton, layout::kYesButton,
          layout::kIconSwitchButton, layout::kPalettePageButton, layout::kCurrentFileButton,
          layout::kPickColourButton}) {
        Framebuffer::Pixels before = fixture.machine.screen().pixels;
        fixture.machine.idle();
        pressButton(ed, button);
        // Set again after each press, so that the next button starts from the same count whatever
        // the press left in it.
        ed.pointer.hideCount = -1;
        // The whole screen is compared, so a pixel changed outside the button's rectangle fails
        // too.
        EXPECT_EQ(fixture.machine.screen().pixels, before) << button.x1 << "," << button.y1;
    }
}

TEST(TitlePictureTest, HasItsButtonsAndTheColoursItsEffectsUse) {
    test::EditorFixture fixture;
    Editor& ed = fixture.ed;
    openScreenPicture(ed, "vld.001");
    drawScreenPicture(ed);
    closeScreenPicture(ed);
    // The set keeps one entry per colour, so the checks below tell that a colour occurs somewhere,
    // not where or how often.
    std::set<uint8_t> used(fixture.machine.screen().pixels.begin(),
                           fixture.machine.screen().pixels.end());
    for (int colour : {14, 96, 254})
        EXPECT_TRUE(used.count(static_cast<uint8_t>(colour))) << colour;
    for (const Rect& button : {layout::kTitleStartButton, layout::kTitlePrintButton}) {
        // One pixel inside the corners lies the raised edge: colour 15 at the top left, colour 8
        // at the bottom right.
        EXPECT_EQ(ed.gfx.readPixel(button.x1 + 1, button.y1 + 1), 15);
        EXPECT_EQ(ed.gfx.readPixel(button.x2 - 1, button.y2 - 1), 8);
    }
}

TEST(ExitScreenFileTest, HoldsTwentyFourRowsAndLeavesTheLastOneFree) {
    std::vector<uint8_t> bytes = test::readFile(test::dataDirectory() / "QJ.008");
    // 26 bytes of head and 24 rows of 80 cells at two bytes each, 3866 in all. Asserting the size
    // first keeps the indexes below in range.
    ASSERT_EQ(bytes.size(), 26u + 3840u);
    for (int column = 0; column < 80; ++column) {
        // Row 24 has index 23, so its first cell is at 26 + 2 * 1840 = 3706. The step of 2 lands
        // on characters, and the attribute bytes between them may hold anything.
        size_t cell = 26 + 2 * (23 * 80 + column);
        EXPECT_EQ(bytes[cell], ' ');
    }
}

TEST(OrderFormTest, PrintsOnEightyColumns) {
    std::vector<uint8_t> bytes = test::readFile(test::dataDirectory() / "qj-order.doc");
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), 26);
    std::string text(bytes.begin(), bytes.end() - 1);
    size_t start = 0;
    // The length from start to end leaves out the CR LF itself. When no further line end is found,
    // start is just past the last one, which the check after the loop relies on.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        EXPECT_LE(end - start, 80u);
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
}

TEST(SampleFilesTest, ReelDataFileHasItsExactLayout) {
    std::vector<uint8_t> bytes = test::readFile(test::dataDirectory() / "samples/fruits.rdf");
    // The size is 34 bytes of head, ten icons of 4096 pixels up to byte 40994, ten description
    // lines of 47 bytes and 6 closing bytes.
    ASSERT_EQ(bytes.size(), 41470u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 33), "Reel Data File for QORN SVGA ZFX.");
    EXPECT_EQ(bytes[33], 26);
    for (int icon = 0; icon < 10; ++icon) {
        size_t line = 40994 + 47 * static_cast<size_t>(icon);
        EXPECT_EQ(bytes[line + 45], 13);
        EXPECT_EQ(bytes[line + 46], 10);
        EXPECT_NE(bytes[line], ' ') << "every sample has a description";
    }
    EXPECT_EQ(std::string(bytes.end() - 6, bytes.end()), "Redu\r\n");
    // The range is exactly the pixels of the ten icons, without the head before them or the
    // descriptions after them.
    std::set<uint8_t> colours(bytes.begin() + 34, bytes.begin() + 40994);
    EXPECT_GT(colours.size(), 40u) << "drawn symbols, not empty icons";
}

TEST(SampleFilesTest, ZvkFileHasItsExactLayout) {
    std::vector<uint8_t> bytes = test::readFile(test::dataDirectory() / "samples/fruits.zvk");
    // The size is 18 bytes of title line, a name field of 16, ten icons of 256 bytes up to byte
    // 2594 and 6 closing bytes.
    ASSERT_EQ(bytes.size(), 2600u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16), ".Reel data file.");
    EXPECT_EQ(bytes[16], 13);
    EXPECT_EQ(bytes[17], 10);
    for (size_t at = 18; at < 34; ++at)
        EXPECT_NE(bytes[at], 13) << "the name field holds no line end";
    EXPECT_EQ(std::string(bytes.begin() + 2594, bytes.end()), "Redu\r\n");
    // The fourth file icon is icon 1, the cherry: its top-left block is background (174).
    EXPECT_EQ(bytes[34 + 3 * 256], 174);
}

TEST(SampleFilesTest, PcxPictureIs64By64AndDecodesToItsEnd) {
    std::vector<uint8_t> bytes = test::readFile(test::dataDirectory() / "samples/horshoe.pcx");
    // Words in the PCX header are stored low byte first.
    auto word = [&](size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    // The header holds the first and last column, both included, so a difference of 63 means 64
    // pixels.
    EXPECT_EQ(word(8) - word(4), 63);
    EXPECT_EQ(word(10) - word(6), 63);
    EXPECT_EQ(bytes[3], 8);
    size_t at = 128;
    for (int row = 0; row < 64; ++row) {
        // The loop has no step of its own, because each code moves the column on by the length of
        // its run.
        for (int column = 0; column < 64;) {
            uint8_t code = bytes[at++];
            // A byte of 192 or more holds a count in its low six bits and is followed by the
            // colour: 195, 9 is three pixels of 9. A smaller byte is one pixel of that colour.
            int count = code >= 192 ? code & 63 : 1;
            if (code >= 192) {
                EXPECT_LT(bytes[at++], 224) << "values of 224 and up would import as background";
            }
            column += count;
            ASSERT_LE(column, 64) << "runs end at the row end";
        }
    }
    EXPECT_EQ(bytes[at], 12);
    // After 64 rows the position is on the marker 12, so this also proves that no bytes follow the
    // 768 of the palette.
    EXPECT_EQ(bytes.size(), at + 1 + 768);
}

}  // namespace
}  // namespace vld
