/*
 * Tests the palette effects by stepping them a known number of times and comparing the counters,
 * the editor's palette and what reached the DAC. The scripted machine counts retraces, which shows
 * how many frames an effect takes. Where the frames in between matter, a recording machine keeps
 * the table of each transfer.
 */
#include "editor/screen/palette_effects.h"

#include <gtest/gtest.h>

#include "editor/document/document.h"
#include "editor/screen/graphics_kernel.h"
#include "tests/test_support.h"

namespace vld {
namespace {

class PaletteEffectsTest : public ::testing::Test {
  protected:
    test::EditorFixture fixture;
    Editor& ed = fixture.ed;
};

TEST_F(PaletteEffectsTest, PulseTurnsOnlyBeyondItsBounds) {
    ed.animation = {};  // 100 rising
    // 100 + 9 * 15 is exactly 235, which is on the bound and not yet beyond it.
    for (int step = 1; step <= 9; ++step) pulseMarker(ed);
    EXPECT_EQ(ed.animation.pulseCounter, 235);
    EXPECT_TRUE(ed.animation.pulseRising);
    pulseMarker(ed);  // step 10 holds it at 235 and turns
    EXPECT_EQ(ed.animation.pulseCounter, 235);
    EXPECT_FALSE(ed.animation.pulseRising);
    // Fourteen steps down from 235 end at 25. The next would give 10, so it is held at 20, and 20
    // / 4 is the grey of 5 checked below.
    for (int step = 11; step <= 24; ++step) pulseMarker(ed);
    EXPECT_EQ(ed.animation.pulseCounter, 25);
    pulseMarker(ed);  // step 25
    EXPECT_EQ(ed.animation.pulseCounter, 20);
    EXPECT_TRUE(ed.animation.pulseRising);
    EXPECT_EQ(fixture.machine.dac()[254], (Rgb6{5, 5, 5}));
}

TEST_F(PaletteEffectsTest, BlinkTurnsTheCursorWhiteAtTheBottom) {
    ed.animation = {};  // 100 falling
    // A colour the blink never writes, so the check after eight steps proves that the entry
    // changes only at a turn.
    ed.palette[253] = {1, 2, 3};
    for (int step = 1; step <= 8; ++step) blinkCursor(ed);
    EXPECT_EQ(ed.animation.blinkCounter, 20);
    EXPECT_EQ(ed.palette[253], (Rgb6{1, 2, 3}));
    blinkCursor(ed);  // step 9
    EXPECT_EQ(ed.palette[253], (Rgb6{63, 63, 63}));
    EXPECT_TRUE(ed.animation.blinkRising);
    // 22 steps: 21 of them climb from 20 to 230, and the last would give 240, so it turns at the
    // top and stores the dark colour.
    for (int step = 10; step <= 31; ++step) blinkCursorDim(ed);
    EXPECT_EQ(ed.palette[253], (Rgb6{21, 21, 21})) << "the dim blink's dark end";
}

TEST_F(PaletteEffectsTest, EveryTransferWaitsForOneRetraceAndSkipsEntry255) {
    uint64_t before = fixture.machine.retraces;
    // Entry 255 of the table gets the same grey, so a DAC entry that differs shows it was not
    // sent.
    ed.palette.fill({30, 30, 30});
    loadDac(ed);
    EXPECT_EQ(fixture.machine.retraces, before + 1);
    EXPECT_EQ(fixture.machine.dac()[254], (Rgb6{30, 30, 30}));
    EXPECT_NE(fixture.machine.dac()[255], (Rgb6{30, 30, 30}));
}

TEST_F(PaletteEffectsTest, BlackOutLeavesOnlyTheMarkerWhiteAndTheFadeEndsYellowThenGreen) {
    blackOut(ed);
    EXPECT_EQ(fixture.machine.dac()[7], (Rgb6{}));
    EXPECT_EQ(fixture.machine.dac()[254], (Rgb6{63, 63, 63}));
    uint64_t before = fixture.machine.retraces;
    fadeInTitle(ed);
    EXPECT_EQ(fixture.machine.retraces, before + 256) << "128 frames for each entry";
    EXPECT_EQ(fixture.machine.dac()[14], (Rgb6{63, 63, 0}));
    EXPECT_EQ(fixture.machine.dac()[96], (Rgb6{0, 63, 0}));
    // Entry 15 is still black, so the fades touched no entry but their own.
    EXPECT_EQ(fixture.machine.dac()[15], (Rgb6{}));
}

// A machine that keeps the table of every DAC transfer.
struct DacRecorder : ScriptedMachine {
    std::vector<DacTable> loads;
    void loadDac(const DacTable& table, int first, int count) override {
        // A copy is stored, because the effects change the same palette again before the next
        // transfer.
        loads.push_back(table);
        ScriptedMachine::loadDac(table, first, count);
    }
};

TEST(PaletteStepsTest, TheFadeRaisesEachEntryByIDiv4OverOneTransferAStep) {
    DacRecorder machine;
    Editor ed(machine);
    ed.gfx.openGraphics();
    blackOut(ed);
    // Drops the transfer made by blackOut, so that index 0 is the fade's first frame.
    machine.loads.clear();
    fadeInTitle(ed);
    ASSERT_EQ(machine.loads.size(), 256u);
    for (int step = 0; step < 128; ++step) {
        // 2 * step + 1 is the fade's own counter: step 0 gives 1 / 4 = 0 and step 127 gives 255 /
        // 4 = 63.
        auto v = static_cast<uint8_t>((2 * step + 1) / 4);
        ASSERT_EQ(machine.loads[static_cast<size_t>(step)][14], (Rgb6{v, v, 0})) << step;
        ASSERT_EQ(machine.loads[static_cast<size_t>(step)][96], (Rgb6{0, 0, 0})) << step;
        ASSERT_EQ(machine.loads[static_cast<size_t>(128 + step)][96], (Rgb6{0, v, 0})) << step;
        // The first entry stays at full strength while the second one fades in.
        ASSERT_EQ(machine.loads[static_cast<size_t>(128 + step)][14], (Rgb6{63, 63, 0})) << step;
    }
}

TEST(PaletteStepsTest, EveryPulseAndBlinkStepIsOneTransferOfItsGrey) {
    DacRecorder machine;
    Editor ed(machine);
    ed.gfx.openGraphics();
    ed.animation = {};  // both counters at 100; the pulse rising, the blink falling
    ed.animation.blinkRising = false;
    machine.loads.clear();
    for (int step = 1; step <= 3; ++step) pulseMarker(ed);
    ASSERT_EQ(machine.loads.size(), 3u);
    EXPECT_EQ(machine.loads[0][kMarkerColour], (Rgb6{28, 28, 28})) << "115 div 4";
    EXPECT_EQ(machine.loads[2][kMarkerColour], (Rgb6{36, 36, 36})) << "145 div 4";
    for (int step = 1; step <= 3; ++step) blinkCursor(ed);
    EXPECT_EQ(machine.loads.size(), 6u) << "a transfer on every step, changed or not";
    // Three falling steps of 10 from 100.
    EXPECT_EQ(ed.animation.blinkCounter, 70);
}

}  // namespace
}  // namespace vld
