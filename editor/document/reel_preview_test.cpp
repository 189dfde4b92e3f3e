#include "editor/document/reel_preview.h"

#include <gtest/gtest.h>

#include "editor/core/editor.h"
#include "tests/test_support.h"

namespace vld {
namespace {

const std::string kF2("\0<", 2), kShiftF2("\0U", 2);

class ReelPreviewTest : public test::ScreenTest {
  protected:
    void SetUp() override {
        for (int k = 1; k <= kIconCount; ++k) {
            for (int x = 1; x <= kIconSize; ++x) {
                for (int y = 1; y <= kIconSize; ++y)
                    ed.icons.icon(k).at(x, y) = static_cast<ColourIndex>((x / 8 + y / 8 + k) % 200);
            }
        }
    }
    // The reels as the screen shows them now, at real view pixels.
    IndexedPicture shownReels() {
        const Rect& area = kReelPreviewArea;
        IndexedPicture view{area.x2 - area.x1 + 1, area.y2 - area.y1 + 1, {}};
        for (int y = area.y1; y <= area.y2; ++y) {
            for (int x = area.x1; x <= area.x2; ++x)
                view.pixels.push_back(machine.screen().at(x, y));
        }
        return view;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) machine.idle();
    }
};

TEST_F(ReelPreviewTest, F2SpinsTheSetAsItIsNowAndStopsOnRandomIcons) {
    std::mt19937 random = ed.reelRandom;
    SpinPlan plan = planSpin(randomStops(random));
    ed.icons.icon(2).at(10, 10) = 222;  // an unsaved change shows on the reel
    ed.state.saved = false;
    machine.type(kF2);
    frames(40);
    uint64_t start_ms = machine.clock_ms;
    fixture.runMainLoop();
    // The last frame drawn is the view at one of the frame times so far, well into the spin.
    uint64_t elapsed_ms = machine.clock_ms - start_ms;
    IndexedPicture shown = shownReels();
    int matching_ms = -1;
    for (uint64_t t = elapsed_ms - 40; t <= elapsed_ms; ++t) {
        if (reelView(ed.icons, plan, static_cast<double>(t), kReelPreviewScale) == shown)
            matching_ms = static_cast<int>(t);
    }
    EXPECT_GT(matching_ms, 250);
    // The frame was handed to the window: the rows that changed, the reels' whole width.
    const PixelRect& shownAnew = machine.lastShown;
    EXPECT_FALSE(shownAnew.empty());
    EXPECT_EQ(shownAnew.x1, kReelPreviewArea.x1);
    EXPECT_EQ(shownAnew.x2, kReelPreviewArea.x2);
    EXPECT_GE(shownAnew.y1, kReelPreviewArea.y1);
    EXPECT_LE(shownAnew.y2, kReelPreviewArea.y2);
    EXPECT_NE(shown, reelView(ed.icons, plan, 0, kReelPreviewScale));
}

TEST_F(ReelPreviewTest, AtRestTheReelsWaitForTheUserWithoutDrawing) {
    std::mt19937 random = ed.reelRandom;
    SpinPlan plan = planSpin(randomStops(random));
    machine.type(kF2);
    frames(1000);
    uint64_t retraces = machine.retraces;
    fixture.runMainLoop();
    EXPECT_EQ(shownReels(), reelView(ed.icons, plan, plan.duration_ms, kReelPreviewScale));
    // At rest the preview waits for the user without drawing a frame.
    EXPECT_LT(static_cast<double>(machine.retraces - retraces), plan.duration_ms * 60 / 1000 + 3);
}

struct EndCase {
    const char* name;
    bool byKey;
    int frames;  // before the user ends it
};

class ReelPreviewEndTest : public ReelPreviewTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ReelPreviewEndTest, AClickOrAKeyEndsItAndPutsBackTheScreen) {
    ed.state.currentTool = ToolCode::Line;
    ed.state.currentIcon = 4;
    machine.moveTo(300, 300).idle();
    fixture.runMainLoop();
    Framebuffer::Pixels before = machine.screen().pixels;
    machine.type(kShiftF2);
    frames(GetParam().frames);
    if (GetParam().byKey) {
        machine.type("1");  // taken by the preview, not the tool shortcut
    } else {
        // Held for a while: the press ends the preview, and its release is waited for, so
        // the tool under it is not picked.
        const Rect& tool = layout::kDrawTool;
        machine.moveTo((tool.x1 + tool.x2) / 2, (tool.y1 + tool.y2) / 2).press(kLeftButton);
        machine.idle().idle().idle().idle().release();
        machine.moveTo(300, 300);
    }
    frames(2);
    fixture.runMainLoop();
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(machine.screen().pixels[i], before[i])
            << i % kScreenWidth << "," << i / kScreenWidth;
    EXPECT_EQ(ed.state.currentTool, ToolCode::Line);
}

// After F2 ended by Backspace a later button press must not wait as after a Backspace, nor
// after Space see a 32, and the sprays after it go on as if it had not been.
TEST_P(ReelPreviewEndTest, ItLeavesTheEditorAsItFoundIt) {
    const std::pair<const char*, std::string> endingKeys[] = {
        {"Backspace", "\b"}, {"Space", " "}, {"F10", std::string("\0D", 2)}};
    for (const auto& [keyName, ending] : endingKeys) {
        test::EditorScreenFixture fresh;
        Editor& e = fresh.ed;
        ScriptedMachine& m = fresh.machine;
        m.moveTo(300, 300).idle();
        fresh.runMainLoop();
        e.state.lastKey = 'q';
        e.random.seed(7);
        m.setMouseLimits(5, 6, 600, 400);
        m.setMouseSpeed(3, 9);
        DacTable dac = m.dac();
        dac[200] = {1, 2, 3};
        m.loadDac(dac, 0, 256);
        const std::mt19937 random = e.random;
        const Framebuffer::Pixels screen = m.screen().pixels;
        m.type(kF2);
        for (int i = 0; i < GetParam().frames; ++i) m.idle();
        if (GetParam().byKey) {
            m.type(ending);
        } else {
            m.press(kLeftButton).idle().release();
        }
        m.idle();
        fresh.runMainLoop();
        const char* end = GetParam().byKey ? keyName : "a click";
        EXPECT_EQ(e.state.lastKey, 'q') << "ended by " << end;
        EXPECT_TRUE(e.random == random) << "ended by " << end << ": it drew from the sprays";
        EXPECT_EQ(m.mouseLimits.x1, 5);
        EXPECT_EQ(m.mouseLimits.y2, 400);
        EXPECT_EQ(std::pair(m.mouseSpeedH, m.mouseSpeedV), std::pair(3, 9));
        EXPECT_EQ(m.dac(), dac);
        EXPECT_TRUE(m.screen().pixels == screen) << "ended by " << end;
        if (!GetParam().byKey) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, ReelPreviewEndTest,
                         ::testing::Values(EndCase{"KeyWhileSpinning", true, 20},
                                           EndCase{"ClickWhileSpinning", false, 20},
                                           EndCase{"KeyAtRest", true, 400},
                                           EndCase{"ClickAtRest", false, 400}),
                         [](const auto& endCase) { return std::string(endCase.param.name); });

}  // namespace
}  // namespace vld
