// The scroller and its emulated VGA on the scripted machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "scroller/gra_picture.h"
#include "scroller/mode_x.h"
#include "scroller/scroll.h"
#include "tests/test_support.h"

namespace vld {
namespace {

// A machine that keeps every frame the card shows, with the area marked as drawn for it and,
// when it knows the card, the picture the card's registers made.
class RecordingMachine : public ScriptedMachine {
  public:
    void loadDac(const DacTable& table, int first, int count) override {
        noteDrawn();  // a DAC change shows what was drawn so far
        ScriptedMachine::loadDac(table, first, count);
    }
    // The pixels and the drawn area are taken before the base call, so entry n of both lists
    // belongs to the same frame. The area then starts empty again and gathers what is drawn for
    // the next frame.
    void waitRetrace() override {
        frames.push_back(screen_.pixels);
        noteDrawn();
        drawn.push_back(drawnSinceLast_);
        drawnSinceLast_ = {};
        if (card) pictures.push_back(card->visibleFrame());
        ScriptedMachine::waitRetrace();
    }
    std::vector<Framebuffer::Pixels> frames;
    std::vector<PixelRect> drawn;
    // Set this before the first retrace: pictures grows only while it is set, and its entry n
    // matches frames[n] only when no frame came earlier.
    const EmulatedVga* card = nullptr;
    std::vector<EmulatedVga::Frame> pictures;

  private:
    // Widens the area by what is marked dirty at this moment. An empty rectangle is skipped, as
    // its corners would stretch the area with nothing drawn.
    void noteDrawn() {
        const PixelRect& dirty = screen_.dirty;
        if (!dirty.empty()) drawnSinceLast_.include(dirty.x1, dirty.y1, dirty.x2, dirty.y2);
    }
    PixelRect drawnSinceLast_;
};

// Pixel (x, y) of the 320 x 200 picture as the 640 x 480 screen shows it.
uint8_t shown(const Framebuffer::Pixels& frame, int x, int y) {
    // Rounds y * 480 / 200 up to the first screen row that shows picture row y: 149 gives 71719 /
    // 200 = 358, and 358 * 200 / 480 is 149 again, while 357 still belongs to 148. Of the two
    // screen pixels for x it reads the left one.
    return frame[static_cast<size_t>((y * 480 + 199) / 200) * 640 + 2 * x];
}

// A picture whose row r (a screen column) is `length` pixels of colour r % 200 + 1.
std::vector<uint8_t> picture(int rows, int length = 200, std::optional<uint8_t> marker = 12) {
    // Byte 0 stays 0, which is what sets this header apart from a PCX file's 10. Bytes 10 and 11
    // hold the last row's number, not the count, low byte first.
    std::vector<uint8_t> bytes(128, 0);
    bytes[3] = 8;
    bytes[10] = static_cast<uint8_t>(rows - 1);
    bytes[11] = static_cast<uint8_t>((rows - 1) >> 8);
    bytes[65] = 1;
    bytes[66] = static_cast<uint8_t>(length);
    for (int row = 0; row < rows; ++row) {
        // A run code has six bits for its length, so 200 pixels become runs of 63, 63, 63 and 11,
        // eight bytes in all. Colours run from 1 to 200, which leaves 0 to mean black in the
        // checks.
        for (int left = length; left > 0; left -= std::min(left, 63)) {
            bytes.push_back(static_cast<uint8_t>(192 | std::min(left, 63)));
            bytes.push_back(static_cast<uint8_t>(row % 200 + 1));
        }
    }
    // The marker and the 768 palette bytes must be the last 769 bytes of the file. Without a
    // marker a 0 stands in its place, so the length stays the same.
    bytes.push_back(marker.value_or(0));
    for (int entry = 0; entry < 256; ++entry)
        bytes.insert(bytes.end(), {63, 0, static_cast<uint8_t>(entry % 64)});
    return bytes;
}

class ScrollerTest : public ::testing::Test {
  protected:
    test::TemporaryDirectory directory;
    // Declared before the card, which works on this machine, so that the card is destroyed first.
    RecordingMachine machine;

    // Each run gets a new card, so modes and colours of an earlier run do not carry over. The
    // machine stays the same: its frames and its console text add up unless the test clears them.
    int run(const std::vector<uint8_t>& file, VgaCard card = {}) {
        test::writeFile("qmzscrol.gra", file);
        vga.emplace(machine, card);
        return runScroller(*vga, machine, "qmzscrol.gra");
    }
    std::optional<EmulatedVga> vga;
};

TEST_F(ScrollerTest, TenRowsRun112PassesAndEndBlack) {
    // The last row is 9, so p runs while it is below 9 + 325 = 334: 0, 3, ... 333, which is 112
    // passes. At p = 333 the left edge stands at row 13, past the picture, so the whole window is
    // black.
    EXPECT_EQ(run(picture(10)), 0);
    EXPECT_EQ(machine.frames.size(), 112u);
    const Framebuffer::Pixels& last = machine.frames.back();
    for (uint8_t pixel : last) ASSERT_EQ(pixel, 0);
    EXPECT_EQ(vga->mode(), 3) << "back to the mode it found";
}

TEST_F(ScrollerTest, EachFrameShowsTheRibbonColumnsFromItsPosition) {
    // Frame 0 is still all black, frame 50 is part black and part ribbon, and frame 107 (p = 321)
    // is the first with a picture row in column 0. Steps of 7 columns reach all four planes.
    run(picture(400));
    // Frame n stands at p = 3n: screen column x shows picture row p + x - 320 while that is one.
    for (size_t n : {size_t{0}, size_t{50}, size_t{107}, size_t{120}}) {
        int p = 3 * static_cast<int>(n);
        for (int x = 0; x < 320; x += 7) {
            int row = p + x - 320;
            auto expected = static_cast<uint8_t>(row >= 0 && row < 400 ? row % 200 + 1 : 0);
            ASSERT_EQ(shown(machine.frames[n], x, 100), expected)
                << "frame " << n << " column " << x;
        }
    }
}

TEST_F(ScrollerTest, AShortRowShowsBlackBelowIt) {
    run(picture(400, 150));
    const Framebuffer::Pixels& frame = machine.frames[200];  // p = 600: column x shows row 280 + x
    EXPECT_EQ(shown(frame, 10, 149), 91);
    EXPECT_EQ(shown(frame, 10, 150), 0);
    EXPECT_EQ(shown(frame, 10, 199), 0);
}

TEST_F(ScrollerTest, EveryFrameIsThePictureWidenedAndWhatChangedIsMarkedAsDrawn) {
    test::writeFile("qmzscrol.gra", picture(60, 150));  // rows 150..199 stay black throughout
    vga.emplace(machine, VgaCard{});
    machine.card = &*vga;
    runScroller(*vga, machine, "qmzscrol.gra");
    // Sixty rows give 128 frames (p below 59 + 325 = 384). The check keeps the loop below from
    // passing on an empty or very short list.
    ASSERT_GT(machine.frames.size(), 100u);
    for (size_t n = 0; n < machine.frames.size(); ++n) {
        const Framebuffer::Pixels& frame = machine.frames[n];
        const PixelRect& drawn = machine.drawn[n];
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                size_t at = static_cast<size_t>(y * kScreenWidth + x);
                // The division comes before the multiplication by 320 on purpose: screen row 5
                // gives 1000 / 480 = 2, a whole picture row, and only then the offset of that row.
                ASSERT_EQ(frame[at],
                          machine.pictures[n][static_cast<size_t>(y * 200 / 480 * 320 + x / 2)])
                    << "frame " << n << " at " << x << "," << y;
                bool inside = x >= drawn.x1 && x <= drawn.x2 && y >= drawn.y1 && y <= drawn.y2;
                // A pixel outside the marked area must equal the one in the frame before, or a
                // display that renews only the marked area would go on showing the old one. Frame
                // 0 has nothing to be compared with.
                if (n > 0 && !inside) {
                    ASSERT_EQ(frame[at], machine.frames[n - 1][at])
                        << "frame " << n << " changed " << x << "," << y << " unmarked";
                }
            }
        }
        // Picture row 150 starts at screen row 360, so the marked area has to end above it. The
        // first and the last frame are not held to this.
        if (n > 0 && n + 1 < machine.frames.size()) {
            EXPECT_LT(drawn.y2, 150 * 480 / 200) << "the black rows are not drawn again";
        }
    }
}

TEST_F(ScrollerTest, AKeyStopsTheScrollAndStaysWaiting) {
    // The scroll looks for a key once after each frame. Twenty looks find none and the one after
    // frame 21 finds the q, hence 21 frames. The loop only asks whether a key waits, so the q can
    // still be read afterwards.
    for (int pass = 0; pass < 20; ++pass) machine.idle();
    machine.type("q");
    run(picture(400));
    EXPECT_EQ(machine.frames.size(), 21u);
    EXPECT_TRUE(machine.keyWaiting());
    EXPECT_EQ(machine.readKey(), 'q');
}

TEST_F(ScrollerTest, PaletteBytesGoToTheDacUnchangedOnlyBehindTheMarker) {
    // Entry 5 of the test palette is 63, 0, 5, already in the DAC's range of 0 to 63. It is read
    // after the mode has been set back, so the entry must also outlast that change.
    run(picture(10));
    EXPECT_EQ(vga->dac()[5], (Rgb6{63, 0, 5})) << "full red, nothing divided";
    run(picture(10, 200, 11));
    EXPECT_EQ(vga->dac()[5], (Rgb6{42, 0, 42})) << "marker 11: the mode's colours stay";
}

TEST_F(ScrollerTest, TheModeIsRestored) {
    struct Case {
        uint8_t start;
        bool unchained;
        uint8_t restored;
    };
    // An unchained mode at the start is reported as -1, which runScroller cannot set again, so it
    // falls back to mode 3. The other starts come back as they were.
    for (const Case& c : {Case{0x13, true, 3}, Case{0x13, false, 0x13}, Case{3, false, 3},
                          Case{0x12, false, 0x12}}) {
        VgaCard card;
        card.startMode = c.start;
        vga.emplace(machine, card);
        if (c.start == 0x13) setVideoMode(*vga, 0x13);
        // The low byte picks sequencer register 4 and the high byte 06h goes into it, with the
        // chain-4 bit clear. The mode number remains 13h; only the register tells the two modes
        // apart.
        if (c.unchained) vga->outw(0x3C4, 0x0604);
        test::writeFile("qmzscrol.gra", picture(1));
        runScroller(*vga, machine, "qmzscrol.gra");
        EXPECT_EQ(vga->mode(), c.restored) << int{c.start};
    }
}

TEST_F(ScrollerTest, NoSuitableAdapterEndsWithTheMessage) {
    struct Case {
        VgaCard card;
        bool display;
    };
    VgaCard noBios, small, other;
    noBios.vgaBios = false;
    small.memorySizeCode = 2;
    other.displayCode = 0x04;
    // The first three cards fail on the BIOS, the memory size and the display code. The last card
    // would do, but its machine has no display. All must end before setModeX is called.
    for (const Case& c :
         {Case{noBios, true}, Case{small, true}, Case{other, true}, Case{VgaCard{}, false}}) {
        machine.textConsole = {};
        machine.hasDisplay = c.display;
        EXPECT_EQ(run(picture(10), c.card), 1);
        EXPECT_EQ(machine.textConsole.transcript, "Sorry - You need a 256k VGA adaptor.\n");
        EXPECT_EQ(vga->mode(), 3) << "the mode was not touched";
        EXPECT_FALSE(machine.displayOpen);
    }
}

TEST_F(ScrollerTest, APictureThatCannotBeShownSaysWhyAndEndsWithOne) {
    vga.emplace(machine, VgaCard{});
    EXPECT_EQ(runScroller(*vga, machine, "nothing.gra"), 1);
    EXPECT_TRUE(machine.frames.empty());
    EXPECT_EQ(machine.textConsole.transcript, "nothing.gra: the picture cannot be opened.\n");
    // The picture is loaded after the switch to the unchained mode, so even a missing file needs
    // the way back. The message is written after that, when the text mode is on again.
    EXPECT_EQ(vga->mode(), 3) << "the mode is restored first";

    machine.textConsole = {};
    EXPECT_EQ(run({}), 1);
    EXPECT_EQ(machine.textConsole.transcript,
              "qmzscrol.gra: the picture is empty, too short or cannot be read.\n");
}

TEST_F(ScrollerTest, APictureWithMoreRowsThanThePositionCanPassIsRefused) {
    // 897 bytes that declare 32443 rows: the 16-bit position would wrap before the end.
    std::vector<uint8_t> bytes = picture(1);
    // 897 is 128 header bytes, 768 palette bytes and one byte between them, the shortest length
    // that loads.
    bytes.resize(897);
    // The limit is 32767 - 1 - 3 - 322 = 32441. With 32442 the loop would run while p < 32767: p =
    // 32766 passes, and the next step of 3 no longer fits in 16 bits. With 32441 the bound is
    // 32766 and the loop ends there.
    uint16_t lastRow = 32442;
    bytes[10] = static_cast<uint8_t>(lastRow);
    bytes[11] = static_cast<uint8_t>(lastRow >> 8);
    EXPECT_EQ(run(bytes), 1);
    EXPECT_TRUE(machine.frames.empty());
    EXPECT_NE(machine.textConsole.transcript.find("has more rows than can pass (32442)"),
              std::string::npos);
    machine.textConsole = {};
    // Only the low byte changes, from BAh to B9h; the high byte is 7Eh for both numbers.
    bytes[10] = static_cast<uint8_t>(lastRow - 1);
    machine.idle().type("q");  // the longest picture that passes is shown
    EXPECT_EQ(run(bytes), 0);
    EXPECT_EQ(machine.frames.size(), 2u);
}

// --- mode X ---------------------------------------------------------------------------------

class ModeXTest : public ::testing::Test {
  protected:
    ScriptedMachine machine;
    // Made from the machine above, so the two must keep this order.
    EmulatedVga vga{machine, VgaCard{}};
    ModeXState state;
};

TEST_F(ModeXTest, BadArgumentsAreRefusedBeforeAnythingChanges) {
    struct Case {
        int width, height, split;
    };
    // One card serves all the cases. That works because a refused call uses no port at all, not
    // even to read, and so leaves nothing behind for the next case or for the accepted call at the
    // end.
    for (const Case& c : {Case{319, 200, 200}, Case{640, 200, 200}, Case{328, 200, 49},
                          Case{328, 199, 200}, Case{328, 400, 320}}) {
        EXPECT_EQ(setModeX(vga, state, c.width, c.height, c.split), -1)
            << c.width << " " << c.height << " " << c.split;
        EXPECT_EQ(vga.mode(), 3);
        EXPECT_TRUE(vga.portsUsed().none());
    }
    EXPECT_EQ(setModeX(vga, state, 328, 200, 320), 0) << "a split line of 320 or more means 200";
}

TEST_F(ModeXTest, RegistersAfterTheSetUp) {
    ASSERT_EQ(setModeX(vga, state, 328, 200, 200), 0);
    EXPECT_EQ(vga.mode(), 0x13);
    // 328 pixels are 82 addresses of four pixels each, and this register counts in words, hence
    // 41. A page is 82 * 200 = 16400 addresses; three fit in 65536 and 65536 - 49200 = 16336 are
    // left over.
    EXPECT_EQ(vga.crtc(0x13), 41);
    EXPECT_EQ(state.lineBytes, 82);
    EXPECT_EQ(state.pageSize, 16400);
    EXPECT_EQ(state.pageCount, 3);
    EXPECT_EQ(state.pageRest, 16336);
    // Line compare 399 = 18Fh: its low byte, bit 8 in register 7, bit 9 (clear) in register 9.
    EXPECT_EQ(vga.crtc(0x18), 0x8F);
    EXPECT_TRUE(vga.crtc(0x07) & 0x10);
    EXPECT_FALSE(vga.crtc(0x09) & 0x40);
    EXPECT_EQ(vga.sequencer(4), 0x06);
    EXPECT_EQ(vga.crtc(0x14), 0x00);
    EXPECT_EQ(vga.crtc(0x17), 0xE3);
    EXPECT_EQ(vga.attribute(0x10), 0x63);
    EXPECT_EQ(vga.graphics(0x05), 0x40);
    EXPECT_EQ(vga.sequencer(2), 0x0F);
    EXPECT_EQ(getVideoMode(vga), -1) << "an unchained mode is on";
}

TEST_F(ModeXTest, PanningSplitsThePositionIntoStartAddressAndPixels) {
    ASSERT_EQ(setModeX(vga, state, 328, 200, 200), 0);
    // 400 to 403 share the start address 400 / 4 = 100 and differ only in the panning register,
    // which counts two for each pixel in this mode: 0, 2, 4, 6.
    for (int x : {400, 401, 402, 403}) {
        panTo(vga, state, x, 0);
        EXPECT_EQ((vga.crtc(0x0C) << 8) | vga.crtc(0x0D), 100);
        EXPECT_EQ(vga.attribute(0x13), (x % 4) * 2);
    }
    panTo(vga, state, 8, 2);
    EXPECT_EQ((vga.crtc(0x0C) << 8) | vga.crtc(0x0D), 2 * 82 + 2);
}

TEST_F(ModeXTest, PixelsLandInTheirPlaneAndTheFrameFollowsThePanning) {
    ASSERT_EQ(setModeX(vga, state, 328, 200, 200), 0);
    for (int x = 0; x < 328; ++x) putPixelX(vga, state, x, 10, static_cast<uint8_t>(x % 250 + 1));
    // Pixel 9 lies in plane 9 % 4 = 1 at address 9 / 4 = 2 of its line, with colour 9 + 1 = 10.
    // After panning to 5 the window spans pixels 5 to 324, still inside the 328 of the line.
    EXPECT_EQ(vga.plane(1, 10 * 82 + 2), 10) << "pixel (9,10)";
    panTo(vga, state, 5, 0);
    auto frame = vga.visibleFrame();
    EXPECT_EQ(frame[10 * 320 + 0], 6);
    EXPECT_EQ(frame[10 * 320 + 319], 324 % 250 + 1);
}

TEST_F(ModeXTest, TheFrameReadsThePlanesAsTheAddressingSays) {
    // A byte written to the planes of `mask` at an address, and the frame pixels that show it.
    struct Case {
        const char* what;
        uint16_t start;
        uint8_t panning, modeControl, mask;
        uint16_t address;
        std::vector<size_t> pixels;
    };
    // With start FFF0h, address FFFFh is the 16th of the line, so its plane 3 is pixel 15 * 4 + 3
    // = 63, and address 0 follows as pixel 64. Panning by 3 moves that one to 61.
    for (const Case& c : {
             // Bytes: four pixels an address, the line wrapping from the last address to 0.
             Case{"byte", 0, 0, 0xE3, 0x2, 1, {5}},
             Case{"byte, all planes (the mask's high bits unused)",
                  0,
                  0,
                  0xE3,
                  0xFF,
                  1,
                  {4, 5, 6, 7}},
             Case{"byte, last address", 0xFFF0, 0, 0xE3, 0x8, 0xFFFF, {63}},
             Case{"byte, wrapped to 0", 0xFFF0, 0, 0xE3, 0x1, 0, {64}},
             Case{"byte, panned 3", 0xFFF0, 6, 0xE3, 0x1, 0, {61}},
             // Words: the counter's address doubled.
             Case{"word", 0, 0, 0xA3, 0xF, 2, {4, 5, 6, 7}},
         }) {
        // Setting the mode anew for each case must also clear the planes, since the loop below
        // expects black wherever this case wrote nothing.
        ASSERT_EQ(setModeX(vga, state, 328, 200, 200), 0);
        auto write = [&](uint16_t port, uint8_t index, int value) {
            vga.outw(port, static_cast<uint16_t>(index | (value & 0xFF) << 8));
        };
        write(0x3D4, 0x0C, c.start >> 8);
        write(0x3D4, 0x0D, c.start);
        write(0x3D4, 0x17, c.modeControl);
        // Reading the status port makes the next write to 3C0h an index. Without it the index and
        // the value could change places.
        vga.inb(0x3DA);
        // Index 13h, the panning register, with bit 5 set so that the display stays on.
        vga.outb(0x3C0, 0x33);
        vga.outb(0x3C0, c.panning);
        // The mask must be set before the write to memory, because it decides which planes take
        // the byte.
        write(0x3C4, 0x02, c.mask);
        vga.writeMemory(c.address, 77);
        auto frame = vga.visibleFrame();
        for (size_t at = 0; at < frame.size(); ++at) {
            bool lit = std::find(c.pixels.begin(), c.pixels.end(), at) != c.pixels.end();
            ASSERT_EQ(frame[at], lit ? 77 : 0) << c.what << ": pixel " << at;
        }
    }
}

TEST_F(ModeXTest, ModeThirteenShowsItsChainedBytesInOrder) {
    setVideoMode(vga, 0x13);
    // The first four offsets lie in four different planes, 321 is the second pixel of the second
    // row, and 63999 is the last pixel of the picture.
    const std::vector<uint16_t> offsets = {0, 1, 2, 3, 321, 63999};
    for (uint16_t offset : offsets) vga.writeMemory(offset, static_cast<uint8_t>(offset % 200 + 1));
    auto frame = vga.visibleFrame();
    for (uint16_t offset : offsets) EXPECT_EQ(frame[offset], offset % 200 + 1) << offset;
    EXPECT_EQ(frame[4], 0);
}

TEST_F(ModeXTest, ADacWriteReachesTheMachineWithTheNextFrame) {
    ASSERT_EQ(setModeX(vga, state, 328, 200, 200), 0);
    panTo(vga, state, 0, 0);
    EXPECT_EQ(machine.dac(), vga.dac()) << "the mode's colours";
    // The second round shows that a change is also passed on when an earlier one already was.
    for (uint8_t red : {uint8_t{10}, uint8_t{20}}) {
        // The table is addressed from entry 0, not from the first entry to be set: entry 7 is read
        // from byte 21, so the table needs room for eight entries.
        std::array<uint8_t, 3 * 8> table{};
        table[3 * 7] = red;
        setDacBlock(vga, 7, 1, table.data());
        EXPECT_NE(machine.dac()[7], vga.dac()[7]) << "not before the frame";
        panTo(vga, state, 0, 0);
        EXPECT_EQ(machine.dac()[7], (Rgb6{red, 0, 0}));
    }
}

TEST_F(ModeXTest, AMonochromeCardUsesTheMonochromePorts) {
    VgaCard mono;
    mono.displayCode = 0x07;
    EmulatedVga monoVga(machine, mono);
    ASSERT_EQ(setModeX(monoVga, state, 328, 200, 200), 0);
    // Panning takes its ports from the state that setModeX filled in, so this call shows that the
    // colour ports are left alone after the set-up as well.
    panTo(monoVga, state, 3, 0);
    EXPECT_EQ(state.crtcPort, 0x3B4);
    EXPECT_TRUE(monoVga.portsUsed().test(0x3B4));
    EXPECT_TRUE(monoVga.portsUsed().test(0x3BA));
    EXPECT_FALSE(monoVga.portsUsed().test(0x3D4));
    EXPECT_FALSE(monoVga.portsUsed().test(0x3DA));
}

// --- the picture file -----------------------------------------------------------------------

TEST(GraPictureTest, ResultCodes) {
    test::TemporaryDirectory directory;
    ScriptedMachine machine;
    EmulatedVga vga(machine, VgaCard{});
    PictureInfo info;
    EXPECT_EQ(loadPicture(vga, "none.gra", info), kCannotOpen);
    // One byte less than the shortest file that loads.
    test::writeFile("short.gra", std::vector<uint8_t>(896, 0));
    EXPECT_EQ(loadPicture(vga, "short.gra", info), kReadFailed);
    std::vector<uint8_t> pcx = picture(10);
    pcx[0] = 10;
    test::writeFile("pcx.gra", pcx);
    EXPECT_EQ(loadPicture(vga, "pcx.gra", info), kNotAPicture);
    // The header's 130 bytes, zeros, then the rest of a small picture: 65000 bytes in all.
    const std::vector<uint8_t> small = picture(1);
    std::vector<uint8_t> big(65000, 0);
    std::copy_n(small.begin(), 130, big.begin());
    // The rest of the small picture goes to the very end, since the marker and palette are found
    // from there. The zeros between only bring the length to the limit.
    std::copy(small.begin() + 130, small.end(), big.end() - (small.end() - small.begin() - 130));
    test::writeFile("big.gra", big);
    EXPECT_EQ(loadPicture(vga, "big.gra", info), kTooLarge);
    big.erase(big.begin() + 130);
    test::writeFile("big.gra", big);
    EXPECT_EQ(loadPicture(vga, "big.gra", info), kPictureLoaded) << "64999 bytes";
    // The data keep what lies between the 128 header bytes and the 768 palette bytes, the marker
    // included.
    EXPECT_EQ(info.data.size(), 64999u - 896u);
}

TEST(GraPictureTest, RunsAreCutAtTheRowEnd) {
    PictureInfo info;
    info.rowLength = 200;
    info.rowBuffer.assign(200, 0);
    // 63 + 63 + 63 + 11 fill the 200 pixels exactly, and the result 8 is where the next row
    // starts; the 1 and 2 are left for it.
    info.data = {255, 7, 255, 7, 255, 7, 203, 7, 1, 2};
    EXPECT_EQ(decodeRow(info, 0), 8u);
    for (uint8_t pixel : info.rowBuffer) ASSERT_EQ(pixel, 7);
    // Four runs of 63 make 252 pixels. The 52 too many do not spill into the next row, and the
    // position still moves past the fourth pair.
    info.data = {255, 9, 255, 9, 255, 9, 255, 9, 5};
    EXPECT_EQ(decodeRow(info, 0), 8u) << "the rest of the last run is dropped";
    // The buffer is still full of 9 from the call before, so the 0 at pixel 63 shows that the
    // remainder is blackened and not just left alone.
    info.data = {255, 9};
    EXPECT_EQ(decodeRow(info, 0), 2u);
    EXPECT_EQ(info.rowBuffer[62], 9);
    EXPECT_EQ(info.rowBuffer[63], 0) << "data that end early give black";
}

TEST(GraPictureTest, TheShippedRibbonLoads) {
    ScriptedMachine machine;
    EmulatedVga vga(machine, VgaCard{});
    PictureInfo info;
    ASSERT_EQ(loadPicture(vga, test::dataDirectory() / "qmzscrol.gra", info), kPictureLoaded);
    EXPECT_EQ(info.rowLength, 200);
    EXPECT_GT(info.lastRow, 640);
}

}  // namespace
}  // namespace vld
