#pragma once

// The fixtures the operations' tests share: an editor screen with the colours 40 and 90 in
// hand, and the clicks of a copy and a paste. The tests are written in vld::test, so that they
// name these and the test support as they stand.

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "tests/test_support.h"

namespace vld::test {

inline constexpr uint8_t kDark = 1;

class OperationsTest : public test::ScreenTest {
  protected:
    void SetUp() override {
        ed.state.leftColour = 40;
        ed.state.rightColour = 90;
    }
    PixelGrid& icon(int number = 0) {
        return ed.icons.icon(number ? number : ed.state.currentIcon);
    }
    void setIcon(const PixelGrid& picture) {
        icon() = picture;
        redrawBoard(ed);
    }
    // A picture with a different colour almost everywhere.
    static PixelGrid pattern() {
        PixelGrid picture;
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x)
                picture.at(x, y) = static_cast<uint8_t>((x * 7 + y * 13) % 200);
        }
        return picture;
    }
    static PixelGrid onePixel(int x, int y) {
        PixelGrid picture;
        picture.fill(kBackgroundColour);
        picture.at(x, y) = kDark;
        return picture;
    }
    void undoAndKeep() {
        click(layout::kUndoButton);
        click(layout::kNoButton);
    }
};

class ClipTest : public OperationsTest {
  protected:
    void copy(int x1, int y1, int x2, int y2, std::optional<uint8_t> transparentFromCell = {},
              std::pair<int, int> transparentCell = {}) {
        click(layout::kCopyButton);
        clickCell(x1, y1);
        clickCell(x2, y2);
        click(transparentFromCell ? layout::kYesButton : layout::kNoButton);
        if (transparentFromCell) clickCell(transparentCell.first, transparentCell.second);
    }
    void paste(int x, int y) {
        click(layout::kPasteButton);
        clickCell(x, y);
    }
};

}  // namespace vld::test
