#include "editor/screen/message_panel.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace vld {
namespace {

class MessagePanelTest : public ::testing::Test {
  protected:
    test::EditorScreenFixture fixture;
    Editor& ed = fixture.ed;
};

TEST(EditorScreenTest, OpensWithItsFirstMessagesAndTheMissingSettingsNote) {
    test::EditorScreenFixture fixture(true);
    EXPECT_EQ(test::panelLine(fixture.ed, 1).text, "INI missing.");
    EXPECT_EQ(test::panelLine(fixture.ed, 1).colour, 8);
    EXPECT_EQ(test::panelLine(fixture.ed, 2).text, "Ok.");
    EXPECT_EQ(test::panelLine(fixture.ed, 2).colour, 8);
    EXPECT_EQ(test::panelLine(fixture.ed, 3).text, "Draw.");
    EXPECT_EQ(test::panelLine(fixture.ed, 3).colour, 9);
    EXPECT_EQ(fixture.ed.state.currentTool, ToolCode::Draw);
    EXPECT_EQ(fixture.ed.state.lastKey, 255);
}

TEST_F(MessagePanelTest, FifteenCharactersFillTheWidth) {
    showMessage(ed, false, 13, "Data not saved!");
    EXPECT_EQ(test::panelLine(ed, 1).text, "Data not saved!");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 13);
    EXPECT_EQ(test::panelLine(ed, 0).text, "") << "the bottom line is blank again";
}

TEST_F(MessagePanelTest, TwoScrolledMessagesStandEightPixelsApart) {
    showMessage(ed, false, 10, "first");
    showMessage(ed, false, 11, "second");
    EXPECT_EQ(test::panelLine(ed, 2).text, "first");
    EXPECT_EQ(test::panelLine(ed, 1).text, "second");
}

TEST_F(MessagePanelTest, AnUnscrolledMessageStaysOnTheBottomLineAndTheNextLandsOnIt) {
    showMessage(ed, true, 10, "Swap color:");
    EXPECT_EQ(test::panelLine(ed, 0).text, "Swap color:");
    showMessage(ed, false, 5, "            \xDB");
    EXPECT_EQ(test::panelLine(ed, 1).text, "Swap color: \xDB");
}

TEST_F(MessagePanelTest, ButtonClicksOnlyWithMusicOn) {
    fixture.machine.idle();
    pressButton(ed, layout::kLoadButton);
    EXPECT_TRUE(fixture.machine.tones.empty());

    ed.state.musicOn = true;
    fixture.machine.idle();
    uint64_t start = fixture.machine.clock_ms;
    pressButton(ed, layout::kLoadButton);
    const auto& tones = fixture.machine.tones;
    ASSERT_EQ(tones.size(), 4u);
    EXPECT_EQ(tones[0].tone_hz, 200);
    EXPECT_EQ(tones[1].at_ms - tones[0].at_ms, 10u);
    EXPECT_EQ(tones[2].tone_hz, 280);
    EXPECT_EQ(tones[3].at_ms - tones[2].at_ms, 5u);
    EXPECT_EQ(tones[0].at_ms, start);
}

TEST_F(MessagePanelTest, TheWarbleFallsFrom500To350Hertz) {
    ed.state.musicOn = true;
    warnNotSaved(ed);
    std::vector<int> heard;
    for (const auto& tone : fixture.machine.tones) {
        if (tone.tone_hz) heard.push_back(tone.tone_hz);
    }
    EXPECT_EQ(heard, (std::vector<int>{500, 450, 400, 350}));
    EXPECT_EQ(test::panelLine(ed, 1).text, "Data not saved!");
}

TEST_F(MessagePanelTest, APressedButtonGetsTheRaisedBorderBack) {
    const Rect& button = layout::kLoadButton;
    uint8_t face = ed.gfx.readPixel(button.x1 + 10, button.y1 + 10);
    fixture.machine.idle();
    pressButton(ed, button);
    EXPECT_EQ(ed.gfx.readPixel(button.x1 + 1, button.y1 + 1), 15);
    EXPECT_EQ(ed.gfx.readPixel(button.x2 - 1, button.y2 - 1), 8);
    EXPECT_EQ(ed.gfx.readPixel(button.x1 + 10, button.y1 + 10), face);
}

TEST_F(MessagePanelTest, BackspaceAsTheLastKeyHoldsTheButtonAFurther200Ms) {
    fixture.machine.idle();
    uint64_t start = fixture.machine.clock_ms;
    pressButton(ed, layout::kLoadButton);
    uint64_t plain = fixture.machine.clock_ms - start;
    ed.state.lastKey = 8;
    fixture.machine.idle();
    start = fixture.machine.clock_ms;
    pressButton(ed, layout::kLoadButton);
    EXPECT_EQ(fixture.machine.clock_ms - start, plain + 200);
}

TEST(DelayTest, ZeroReturnsAtOnceAndOtherDelaysSleep) {
    test::EditorFixture fixture;
    delayMs(fixture.ed, 0);
    EXPECT_EQ(fixture.machine.clock_ms, 0u);
    delayMs(fixture.ed, 65535);
    EXPECT_EQ(fixture.machine.clock_ms, 65535u);
}

}  // namespace
}  // namespace vld
