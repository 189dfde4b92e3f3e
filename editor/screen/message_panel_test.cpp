#include "editor/screen/message_panel.h"

#include <gtest/gtest.h>

#include "editor/screen/graphics_kernel.h"
#include "tests/test_support.h"

namespace vld {
namespace {

class MessagePanelTest : public ::testing::Test {
  protected:
    test::EditorScreenFixture fixture;
    Editor& ed = fixture.ed;
};

// Higher line numbers are older messages, so "Draw." was written first and the note about the
// settings last.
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

// The text is exactly kPanelWidthChars long, so a narrower panel or a wider cell would lose its
// last character.
TEST_F(MessagePanelTest, FifteenCharactersFillTheWidth) {
    showMessage(ed, Scroll::Up, 13, "Data not saved!");
    EXPECT_EQ(test::panelLine(ed, 1).text, "Data not saved!");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 13);
    EXPECT_EQ(test::panelLine(ed, 0).text, "") << "the bottom line is blank again";
}

TEST_F(MessagePanelTest, TwoScrolledMessagesStandEightPixelsApart) {
    showMessage(ed, Scroll::Up, 10, "first");
    showMessage(ed, Scroll::Up, 11, "second");
    EXPECT_EQ(test::panelLine(ed, 2).text, "first");
    EXPECT_EQ(test::panelLine(ed, 1).text, "second");
}

TEST_F(MessagePanelTest, AnUnscrolledMessageStaysOnTheBottomLineAndTheNextLandsOnIt) {
    showMessage(ed, Scroll::No, 10, "Swap color:");
    EXPECT_EQ(test::panelLine(ed, 0).text, "Swap color:");
    // Twelve spaces put the block at index 12, just past the 11 characters of the prompt and a
    // gap. Spaces paint nothing, so the prompt survives and both texts scroll up together as one
    // line.
    showMessage(ed, Scroll::Up, 5, "            \xDB");
    EXPECT_EQ(test::panelLine(ed, 1).text, "Swap color: \xDB");
}

TEST_F(MessagePanelTest, ButtonClicksOnlyWithMusicOn) {
    // pressButton returns only after the buttons are up, so an idle mouse is scripted before each
    // call.
    fixture.machine.idle();
    pressButton(ed, layout::kLoadButton);
    EXPECT_TRUE(fixture.machine.tones.empty());

    ed.state.musicOn = true;
    fixture.machine.idle();
    uint64_t start = fixture.machine.clock_ms;
    pressButton(ed, layout::kLoadButton);
    const auto& tones = fixture.machine.tones;
    // Switching a tone off is recorded as well: 200 Hz on, off, 280 Hz on, off.
    ASSERT_EQ(tones.size(), 4u);
    EXPECT_EQ(tones[0].tone_hz, 200);
    EXPECT_EQ(tones[1].at_ms - tones[0].at_ms, 10u);
    EXPECT_EQ(tones[2].tone_hz, 280);
    EXPECT_EQ(tones[3].at_ms - tones[2].at_ms, 5u);
    // The click comes before any drawing or waiting.
    EXPECT_EQ(tones[0].at_ms, start);
}

TEST_F(MessagePanelTest, TheWarbleFallsFrom500To350HertzIn30MsTonesAnd10MsPauses) {
    ed.state.musicOn = true;
    warnNotSaved(ed);
    const auto& tones = fixture.machine.tones;
    // Four tones, each with an entry for on and one for off. Even indexes are the starts, odd ones
    // the stops.
    ASSERT_EQ(tones.size(), 8u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tones[2 * i].tone_hz, 500 - 50 * static_cast<int>(i));
        EXPECT_EQ(tones[2 * i + 1].tone_hz, 0);
        EXPECT_EQ(tones[2 * i + 1].at_ms - tones[2 * i].at_ms, 30u) << "tone " << i;
        if (i > 0) {
            EXPECT_EQ(tones[2 * i].at_ms - tones[2 * i - 1].at_ms, 10u) << "pause " << i;
        }
    }
    EXPECT_EQ(test::panelLine(ed, 1).text, "Data not saved!");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 13);
}

// A machine that keeps the screen as it stands at every poll of the mouse.
struct FrameKeeper : ScriptedMachine {
    std::vector<Framebuffer::Pixels> atPolls;
    MouseReading readMouse() override {
        // The copy is taken before the scripted reading is handed out, so the first one shows the
        // button as it was when the wait began.
        atPolls.push_back(screen().pixels);
        return ScriptedMachine::readMouse();
    }
};

TEST(PressedButtonTest, ShowsADarkOuterBorderAndItsFaceOnePixelRightAndDown) {
    FrameKeeper machine;
    Editor ed(machine);
    ed.gfx.openGraphics();
    const Rect button{100, 100, 140, 130};
    // Values run from 100 to 189 and cannot be mistaken for the border colours 7, 8 and 15. One
    // pixel right and down changes the value by 10 modulo 90, so a face that had not moved would
    // fail the comparison.
    auto original = [](int x, int y) { return static_cast<uint8_t>(100 + (x * 3 + y * 7) % 90); };
    for (int y = button.y1; y <= button.y2; ++y) {
        for (int x = button.x1; x <= button.x2; ++x) ed.gfx.plotPixel(x, y, original(x, y));
    }
    // The first poll finds the button held and a later one finds it released, which lets the wait
    // end.
    machine.press(kLeftButton).release();
    pressButton(ed, button);
    ASSERT_FALSE(machine.atPolls.empty());
    const Framebuffer::Pixels& pressed = machine.atPolls.front();
    auto at = [&](int x, int y) { return pressed[static_cast<size_t>(y) * kScreenWidth + x]; };
    // Samples all four sides of each nested border, 10 pixels along from a corner, where the other
    // borders do not cross.
    for (auto [inset, colour] : {std::pair{1, 8}, {2, 7}, {3, 7}}) {
        SCOPED_TRACE("border " + std::to_string(inset));
        EXPECT_EQ(at(button.x1 + inset, button.y1 + 10), colour);
        EXPECT_EQ(at(button.x2 - inset, button.y1 + 10), colour);
        EXPECT_EQ(at(button.x1 + 10, button.y1 + inset), colour);
        EXPECT_EQ(at(button.x1 + 10, button.y2 - inset), colour);
    }
    for (int y = button.y1 + 4; y <= button.y2 - 4; ++y) {
        for (int x = button.x1 + 4; x <= button.x2 - 4; ++x)
            ASSERT_EQ(at(x, y), original(x - 1, y - 1)) << x << "," << y;
    }
    // Let go: the face is back where it was, under the raised border.
    EXPECT_EQ(ed.gfx.readPixel(button.x1 + 10, button.y1 + 10),
              original(button.x1 + 10, button.y1 + 10));
    // Inset 2 is the inner line of the raised border: light on the left, dark on the right.
    EXPECT_EQ(ed.gfx.readPixel(button.x1 + 2, button.y1 + 10), 15);
    EXPECT_EQ(ed.gfx.readPixel(button.x2 - 2, button.y1 + 10), 8);
}

TEST_F(MessagePanelTest, APressedButtonGetsTheRaisedBorderBack) {
    const Rect& button = layout::kLoadButton;
    uint8_t face = ed.gfx.readPixel(button.x1 + 10, button.y1 + 10);
    fixture.machine.idle();
    pressButton(ed, button);
    // The top left corner is light and the bottom right one dark, which is what makes the button
    // look raised.
    EXPECT_EQ(ed.gfx.readPixel(button.x1 + 1, button.y1 + 1), 15);
    EXPECT_EQ(ed.gfx.readPixel(button.x2 - 1, button.y2 - 1), 8);
    EXPECT_EQ(ed.gfx.readPixel(button.x1 + 10, button.y1 + 10), face);
}

TEST_F(MessagePanelTest, BackspaceAsTheLastKeyHoldsTheButtonAFurther200Ms) {
    fixture.machine.idle();
    uint64_t start = fixture.machine.clock_ms;
    pressButton(ed, layout::kLoadButton);
    // The first press measures everything except the extra hold, so the second can be compared
    // without knowing what the rest costs.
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
    // 65535 is the largest value the uint16_t parameter can carry; the clock must advance by all
    // of it.
    delayMs(fixture.ed, 65535);
    EXPECT_EQ(fixture.machine.clock_ms, 65535u);
}

}  // namespace
}  // namespace vld
