#pragma once

// Every clickable area and fixed place of the editor and title screens, in screen pixels with
// inclusive corners. The command table hit-tests these and the data generator draws the
// screens around the same numbers, so the pictures and the program cannot drift apart. The
// editor screen's buttons are rows of buttons.def, with their faces and commands.

namespace vld {

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Rect&) const = default;
};

namespace layout {

inline constexpr Rect kBoard{5, 5, 452, 452};
inline constexpr int kBoardCellPitch = 7;

// The buttons, from their rows.
#define VLD_BUTTON(name, x1, y1, x2, y2, face, press) inline constexpr Rect name{x1, y1, x2, y2};
#include "editor/core/buttons.def"
#undef VLD_BUTTON

inline constexpr Rect kLabelBox{575, 141, 634, 155};
inline constexpr Rect kPreview{573, 159, 636, 222};
inline constexpr Rect kPalettePanel{577, 249, 633, 473};
inline constexpr Rect kDescriptionBar{8, 461, 396, 472};
// The description's first character, its top-left corner, inside the bar.
inline constexpr int kDescriptionTextX = 12, kDescriptionTextY = 464;

inline constexpr Rect kMessagePanel{509, 12, 629, 102};
// The panel's bottom line, where messages come in and prompts are typed.
inline constexpr int kMessageLineX = 510, kMessageLineY = 94;
// The circle's radius is typed behind its ":" label on that line: its first digit is here.
inline constexpr int kRadiusDigitsX = kMessageLineX + 9;
// The clip's preview is drawn into the panel row by row; its column 1 is at this x.
inline constexpr int kClipPreviewX = 512;

// Where the mouse may go: everywhere but while points are picked (the whole pointer stays on
// screen), and while an icon of the set is chosen on the preview.
inline constexpr Rect kNormalMouseLimits{1, 1, 624, 463};
inline constexpr Rect kIconChoiceMouseLimits{573, 159, 624, 241};
inline constexpr int kIconChoiceStartX = 602, kIconChoiceStartY = 188;

// The palette panel's swatch seeds: column k, row r at (579 + 14k, 251 + 14r).
inline constexpr int kSwatchSeedX = 579, kSwatchSeedY = 251, kSwatchPitch = 14;
// Points inside the two colour indicator cells below the board.
inline constexpr int kLeftIndicatorX = 413, kLeftIndicatorY = 460;
inline constexpr int kRightIndicatorX = 442, kRightIndicatorY = 460;

inline constexpr Rect kTitleStartButton{210, 327, 290, 392};
inline constexpr Rect kTitlePrintButton{323, 327, 403, 392};

}  // namespace layout
}  // namespace vld
