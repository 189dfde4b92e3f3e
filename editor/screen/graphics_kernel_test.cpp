/*
 * Checks the drawing kernel by painting on a scripted machine and reading pixels back, and checks
 * the results that opening reports. The drawing tests share a fixture whose kernel is expected to
 * be open already; the driver file tests build their own kernel so that they control the file or
 * the display it meets. Expected pixels are mostly chosen in pairs, one just inside a shape's edge
 * and one just outside, so that an error of one pixel shows up.
 */
#include "editor/screen/graphics_kernel.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace vld {
namespace {

class GraphicsKernelTest : public ::testing::Test {
  protected:
    // Must stay declared before gfx, which is initialised from it.
    test::EditorFixture fixture;
    GraphicsKernel& gfx = fixture.ed.gfx;
    uint8_t at(int x, int y) { return gfx.readPixel(x, y); }
};

TEST_F(GraphicsKernelTest, OpensWithTheDriverFile) {
    EXPECT_EQ(gfx.graphicsResult(), kGraphicsOk);
    EXPECT_TRUE(fixture.machine.displayOpen);
    for (uint8_t row : gfx.font()[219]) EXPECT_EQ(row, 0xFF) << "219 is the solid block";
}

TEST_F(GraphicsKernelTest, FloodStaysInsideItsOutlineAndIgnoresItsOwnColour) {
    gfx.setDrawColour(236);
    gfx.drawRectangle(10, 10, 20, 20);
    gfx.setSolidFill(5);
    gfx.fillBar(12, 12, 14, 14);  // already the fill colour: the flood must still pass through
    gfx.floodArea(15, 15, 236);
    // The outline occupies 10 and 20, so 11..19 is its whole inside, including the bar painted
    // beforehand.
    for (int y = 11; y <= 19; ++y) {
        for (int x = 11; x <= 19; ++x) ASSERT_EQ(at(x, y), 5) << x << "," << y;
    }
    EXPECT_EQ(at(10, 15), 236);
    EXPECT_EQ(at(9, 15), 0);
    EXPECT_EQ(at(21, 21), 0);
}

TEST_F(GraphicsKernelTest, FloodDoesNotLeakThroughADiagonalStep) {
    // A closed outline of single diagonal steps around (50,50).
    gfx.setDrawColour(236);
    // Each line moves one pixel in x and y at every step, so neighbours such as (51,46) and
    // (52,47) touch only at their corners. A fill that also spread diagonally would escape between
    // them.
    gfx.plotLine(50, 45, 55, 50);
    gfx.plotLine(55, 50, 50, 55);
    gfx.plotLine(50, 55, 45, 50);
    gfx.plotLine(45, 50, 50, 45);
    gfx.setSolidFill(9);
    gfx.floodArea(50, 50, 236);
    EXPECT_EQ(at(50, 50), 9);
    EXPECT_EQ(at(44, 44), 0);
    EXPECT_EQ(at(56, 50), 0);
}

TEST_F(GraphicsKernelTest, FloodFromABorderPixelPaintsNothing) {
    // The seed itself has the border colour, so the fill finds its starting pixel closed and
    // spreads nowhere.
    gfx.plotPixel(30, 30, 236);
    gfx.setSolidFill(4);
    gfx.floodArea(30, 30, 236);
    EXPECT_EQ(at(30, 30), 236);
    EXPECT_EQ(at(31, 30), 0);
}

TEST_F(GraphicsKernelTest, TextIsMagnifiedAndDrawsOnlySetPixels) {
    // A background of 3 tells pixels the text left alone from those it painted in 14.
    gfx.setSolidFill(3);
    gfx.fillBar(0, 0, 63, 63);
    gfx.setDrawColour(14);
    gfx.setTextSize(TextDirection::Horizontal, 4);
    gfx.drawText(0, 0, "\xDB");  // a solid block: 32 x 32
    gfx.setTextSize(TextDirection::Horizontal, 1);
    // Eight glyph pixels at size 4 cover 0..31, so 32 is the first column and row outside.
    EXPECT_EQ(at(0, 0), 14);
    EXPECT_EQ(at(31, 31), 14);
    EXPECT_EQ(at(32, 31), 3);
    EXPECT_EQ(at(31, 32), 3);
    gfx.drawText(40, 40, " ");
    EXPECT_EQ(at(43, 43), 3) << "a space draws nothing";
}

TEST_F(GraphicsKernelTest, ViewportMovesTheOriginAndClips) {
    gfx.setViewport(573, 159, 636, 222, true);
    gfx.setDrawColour(12);
    // From x origin 573 the line would run from 563 to 673; clipping cuts it to 573..636.
    gfx.plotLine(-10, 0, 100, 0);
    gfx.setSolidFill(12);
    // The centre falls on screen (573,222), the viewport's bottom left corner, so only the upper
    // right quarter of the disc may appear.
    gfx.plotDisc(0, 63, 40);
    // Readings are relative to the viewport as well. Without this reset, at(573, 159) would look
    // at x 1146, off the screen, and give 0.
    gfx.setViewport(0, 0, 639, 479, false);
    EXPECT_EQ(at(573, 159), 12);
    EXPECT_EQ(at(636, 159), 12);
    EXPECT_EQ(at(572, 159), 0);
    EXPECT_EQ(at(637, 159), 0);
    EXPECT_EQ(at(573, 222), 12);
    EXPECT_EQ(at(573, 223), 0) << "nothing below the viewport";
}

TEST_F(GraphicsKernelTest, GrabAndPasteGiveThePixelsBack) {
    // Sixteen different colours spread over three rows, with 0 between them, so a shifted or
    // swapped row cannot pass unnoticed.
    for (int x = 0; x < 16; ++x) gfx.plotPixel(100 + x, 100 + x % 3, static_cast<uint8_t>(x + 1));
    ImageBuffer copy(imageSize(100, 100, 115, 102));
    EXPECT_EQ(copy.size(), 16u * 3u + 4u);
    gfx.grabImage(100, 100, 115, 102, copy);
    gfx.pasteImage(300, 200, copy);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 16; ++x) ASSERT_EQ(at(300 + x, 200 + y), at(100 + x, 100 + y));
    }
    // 48 bytes would hold the pixels but not the four bytes of the header.
    ImageBuffer tooSmall(16 * 3);
    EXPECT_THROW(gfx.grabImage(100, 100, 115, 102, tooSmall), std::logic_error);
}

TEST_F(GraphicsKernelTest, LinesIncludeBothEnds) {
    gfx.setDrawColour(7);
    // Steeper than it is wide, so the line takes the general stepping loop, with y advancing on
    // every step.
    gfx.plotLine(10, 10, 13, 17);
    EXPECT_EQ(at(10, 10), 7);
    EXPECT_EQ(at(13, 17), 7);
    // A line of no length counts as horizontal and becomes a span of a single pixel.
    gfx.plotLine(40, 40, 40, 40);
    EXPECT_EQ(at(40, 40), 7);
}

TEST_F(GraphicsKernelTest, CirclesAreRoundOnSquarePixels) {
    gfx.setDrawColour(2);
    gfx.plotCircle(200, 200, 20);
    // Symmetric under the eight reflections, and as wide as high.
    for (int dy = -20; dy <= 20; ++dy) {
        // Swapping the axes and mirroring each of them generates all eight reflections, so three
        // comparisons are enough.
        for (int dx = -20; dx <= 20; ++dx) {
            uint8_t here = at(200 + dx, 200 + dy);
            ASSERT_EQ(here, at(200 + dy, 200 + dx));
            ASSERT_EQ(here, at(200 - dx, 200 + dy));
            ASSERT_EQ(here, at(200 + dx, 200 - dy));
        }
    }
    EXPECT_EQ(at(220, 200), 2);
    EXPECT_EQ(at(200, 220), 2);
    EXPECT_EQ(at(221, 200), 0);
}

TEST_F(GraphicsKernelTest, DiscIsFilledInsideItsOutline) {
    gfx.setDrawColour(4);
    gfx.setSolidFill(6);
    gfx.plotDisc(300, 300, 10);
    EXPECT_EQ(at(300, 300), 6);
    // The outline is drawn after the filling, so the pixel at the full radius shows the draw
    // colour and not the fill colour.
    EXPECT_EQ(at(310, 300), 4);
    EXPECT_EQ(at(300, 290), 4);
    EXPECT_EQ(at(311, 300), 0);
}

TEST(DriverFileTest, MissingOrDamagedDriverGivesANonzeroResult) {
    test::TemporaryDirectory directory;
    test::DataDirectoryOverride data(directory.path());
    ScriptedMachine machine;
    GraphicsKernel gfx(machine);
    gfx.openGraphics();
    EXPECT_EQ(gfx.graphicsResult(), kDriverNotFound);

    std::vector<uint8_t> driver = test::readFile(test::dataDirectory() / "VISTERA.002");
    // Offset 900 is 116 bytes into the font: glyph 14, row 4. The checksum is not renewed, so the
    // decoder refuses the file there, with size and header still correct.
    driver[900] ^= 0x01;  // one bit of the font
    test::writeFile("vistera.002", driver);
    gfx.openGraphics();
    EXPECT_EQ(gfx.graphicsResult(), kDriverInvalid);

    // Flipping the same bit again restores the file. The same kernel is opened a third time, which
    // shows that an earlier failure does not stick.
    driver[900] ^= 0x01;
    test::writeFile("vistera.002", driver);
    gfx.openGraphics();
    EXPECT_EQ(gfx.graphicsResult(), kGraphicsOk);
}

TEST(DriverFileTest, NoDisplayGivesNotDetected) {
    ScriptedMachine machine;
    // Set before opening, since that is when the display is tried. The driver file has to load for
    // this result; a missing one would report kDriverNotFound instead.
    machine.hasDisplay = false;
    GraphicsKernel gfx(machine);
    gfx.openGraphics();
    EXPECT_EQ(gfx.graphicsResult(), kGraphicsNotDetected);
}

}  // namespace
}  // namespace vld
