/*
 * Checks the document helpers by direct calls, without running the main loop. Tests that need an
 * editor build their own fixture, so nothing carries over between them; the others work on plain
 * values. The reset test first dirties the pixels, texts and state it looks at, then checks what
 * was emptied and what survived.
 */
#include "editor/document/document.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace vld {
namespace {

TEST(DocumentTest, ResetMakesAnEmptySetAndKeepsTheEditorsState) {
    test::EditorFixture fixture;
    Editor& ed = fixture.ed;
    ed.state.currentIcon = 4;
    ed.state.saved = false;
    ed.state.undoAvailable = true;
    ed.state.fileName = "REELS";
    ed.state.clipWidth = 3;
    ed.state.clipHeight = 2;
    ed.icons.icon(4).at(1, 1) = 7;
    ed.icons.description(4) = "a bell";
    ed.icons.label(2) = "x";
    ed.clipBuffer.at(1, 1) = 9;
    ed.animation.pulseCounter = 30;

    resetIconSet(ed);

    for (int icon = 1; icon <= kIconCount; ++icon) {
        for (int x = 1; x <= kIconSize; ++x) {
            for (int y = 1; y <= kIconSize; ++y)
                ASSERT_EQ(ed.icons.icon(icon).at(x, y), kBackgroundColour);
        }
        EXPECT_EQ(ed.icons.description(icon).size(), 0u);
        EXPECT_EQ(ed.icons.label(icon).str(), "Icon " + std::to_string(icon));
    }
    // "Icon 10" is the longest label, the one with a two-digit number.
    EXPECT_EQ(ed.icons.label(10).size(), 7u);
    EXPECT_EQ(ed.clipBuffer.at(1, 1), kBackgroundColour);
    EXPECT_EQ(ed.animation.pulseCounter, 115) << "100 rising, then one pulse step";
    EXPECT_EQ(ed.animation.blinkCounter, 100);
    EXPECT_FALSE(ed.animation.blinkRising);
    // Left alone:
    EXPECT_EQ(ed.state.currentIcon, 4);
    EXPECT_FALSE(ed.state.saved);
    EXPECT_TRUE(ed.state.undoAvailable);
    EXPECT_EQ(ed.state.fileName.str(), "REELS");
    EXPECT_EQ(ed.state.clipWidth, 0) << "an emptied clip has no size";
    EXPECT_EQ(ed.state.clipHeight, 0);
}

TEST(DocumentTest, FreshStateHasItsStartValues) {
    // Built without a fixture, so the values come from the type's own initialisation.
    EditorState state;
    EXPECT_EQ(state.currentIcon, 1);
    EXPECT_EQ(state.currentTool, ToolCode::Draw);
    EXPECT_EQ(state.leftColour, 0);
    EXPECT_EQ(state.rightColour, 15);
    EXPECT_TRUE(state.saved);
    EXPECT_FALSE(state.undoAvailable);
    EXPECT_EQ(state.fileName.str(), "<none>");
    EXPECT_EQ(state.sprayDensity, 10);
    EXPECT_FALSE(state.musicOn);
    EXPECT_EQ(state.clipTransparentColour, 255);
    EXPECT_EQ(state.shapeButton, ShapeButton::None);
}

TEST(DocumentTest, MarkModifiedOnlyClears) {
    test::EditorFixture fixture;
    markModified(fixture.ed);
    // The second call shows that the flag is cleared, not toggled.
    markModified(fixture.ed);
    EXPECT_FALSE(fixture.ed.state.saved);
}

TEST(DocumentTest, BoundedStringsKeepTheirFirstCharacters) {
    // Ten characters into room for eight: "I" and "J" are dropped from the end.
    BoundedString<8> name{"ABCDEFGHIJ"};
    EXPECT_EQ(name.str(), "ABCDEFGH");
}

TEST(DocumentTest, CellAtPointerGivesEachCellItsLeftGridLineAndSixColumns) {
    struct Case {
        int pointer, cell;
    };
    // Cells are seven pixels apart: cell n covers 7n - 2 to 7n + 4. Cell 2 is 12..18 and cell 64
    // is 446..452, so the cases sit on both edges.
    for (Case c : {Case{5, 1},
                   {6, 1},
                   {11, 1},
                   {12, 2},
                   {18, 2},
                   {19, 3},
                   {446, 64},
                   {451, 64},
                   {452, 64}}) {
        EXPECT_EQ(cellAtPointer(c.pointer, c.pointer).x, c.cell) << "pointer " << c.pointer;
        // x stays at 0, left of the board, to show that y is worked out without it.
        EXPECT_EQ(cellAtPointer(0, c.pointer).y, c.cell) << "pointer " << c.pointer;
    }
}

}  // namespace
}  // namespace vld
