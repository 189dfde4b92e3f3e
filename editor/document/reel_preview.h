#pragma once

#include "editor/core/layout.h"
#include "editor/document/reel_model.h"

namespace vld {

struct Editor;

// The reels at twice their real size, centred on the board.
inline constexpr int kReelPreviewScale = 2;
inline constexpr Rect kReelPreviewArea = [] {
    constexpr int width = kReelViewWidth_px * kReelPreviewScale;
    constexpr int height = kReelViewHeight_px * kReelPreviewScale;
    constexpr Rect board = layout::kBoard;
    int left = board.x1 + (board.x2 - board.x1 + 1 - width) / 2;
    int top = board.y1 + (board.y2 - board.y1 + 1 - height) / 2;
    return Rect{left, top, left + width - 1, top + height - 1};
}();
static_assert(kReelPreviewArea.x1 > layout::kBoard.x1 && kReelPreviewArea.y1 > layout::kBoard.y1);

// The set as it is now, unsaved changes and all, spinning on three reels over the board until
// they stop on the given icons; a click or a key ends it and puts back the screen as it was.
// Frames follow the machine's retrace clock while the reels move; once they rest, it sleeps
// until the user does something.
void showReelPreview(Editor& ed, const ReelStops& stops);

// F2: the reels stop on icons chosen at random. Shift+F2: all three on the current icon.
void previewReelsAtRandom(Editor& ed);
void previewReelsOnCurrentIcon(Editor& ed);

}  // namespace vld
