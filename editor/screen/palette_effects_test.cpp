#include "editor/screen/palette_effects.h"

#include <gtest/gtest.h>

#include "editor/document/document.h"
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
    for (int step = 1; step <= 9; ++step) pulseMarker(ed);
    EXPECT_EQ(ed.animation.pulseCounter, 235);
    EXPECT_TRUE(ed.animation.pulseRising);
    pulseMarker(ed);  // step 10 holds it at 235 and turns
    EXPECT_EQ(ed.animation.pulseCounter, 235);
    EXPECT_FALSE(ed.animation.pulseRising);
    for (int step = 11; step <= 24; ++step) pulseMarker(ed);
    EXPECT_EQ(ed.animation.pulseCounter, 25);
    pulseMarker(ed);  // step 25
    EXPECT_EQ(ed.animation.pulseCounter, 20);
    EXPECT_TRUE(ed.animation.pulseRising);
    EXPECT_EQ(fixture.machine.dac()[254], (Rgb6{5, 5, 5}));
}

TEST_F(PaletteEffectsTest, BlinkTurnsTheCursorWhiteAtTheBottom) {
    ed.animation = {};  // 100 falling
    ed.palette[253] = {1, 2, 3};
    for (int step = 1; step <= 8; ++step) blinkCursor(ed);
    EXPECT_EQ(ed.animation.blinkCounter, 20);
    EXPECT_EQ(ed.palette[253], (Rgb6{1, 2, 3}));
    blinkCursor(ed);  // step 9
    EXPECT_EQ(ed.palette[253], (Rgb6{63, 63, 63}));
    EXPECT_TRUE(ed.animation.blinkRising);
    for (int step = 10; step <= 31; ++step) blinkCursorDim(ed);
    EXPECT_EQ(ed.palette[253], (Rgb6{21, 21, 21})) << "the dim blink's dark end";
}

TEST_F(PaletteEffectsTest, EveryTransferWaitsForOneRetraceAndSkipsEntry255) {
    uint64_t before = fixture.machine.retraces;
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
    EXPECT_EQ(fixture.machine.dac()[15], (Rgb6{}));
}

}  // namespace
}  // namespace vld
