#pragma once

// Every clickable area and fixed place of the editor and title screens, in screen pixels with
// inclusive corners. The command table hit-tests these and the data generator draws the
// screens around the same numbers, so the pictures and the program cannot drift apart.

namespace vld {

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Rect&) const = default;
};

namespace layout {

inline constexpr Rect kBoard{5, 5, 452, 452};
inline constexpr int kBoardCellPitch = 7;

inline constexpr Rect kYesButton{577, 107, 603, 130};
inline constexpr Rect kNoButton{606, 107, 632, 130};

inline constexpr Rect kLoadButton{465, 10, 502, 30};
inline constexpr Rect kSaveButton{465, 35, 502, 55};
inline constexpr Rect kDirButton{465, 60, 502, 80};
inline constexpr Rect kClearPanelButton{465, 85, 502, 105};

inline constexpr Rect kDrawTool{459, 117, 495, 153};
inline constexpr Rect kLineTool{495, 117, 531, 153};
inline constexpr Rect kBoxTool{459, 153, 495, 189};
inline constexpr Rect kBlockTool{495, 153, 531, 189};
inline constexpr Rect kCircleTool{459, 189, 495, 225};
inline constexpr Rect kWholeTool{495, 189, 531, 225};
inline constexpr Rect kFillTool{495, 333, 531, 369};

inline constexpr Rect kShiftLeftRightButton{531, 117, 567, 153};
inline constexpr Rect kShiftUpDownButton{531, 153, 567, 189};
inline constexpr Rect kSprayButton{531, 189, 567, 225};
inline constexpr Rect kFlipTopBottomButton{459, 225, 495, 261};
inline constexpr Rect kFlipLeftRightButton{495, 225, 531, 261};
inline constexpr Rect kRotateButton{531, 225, 567, 261};
inline constexpr Rect kSwapIconsButton{459, 261, 495, 297};
inline constexpr Rect kSwapColourButton{495, 261, 531, 297};
inline constexpr Rect kRowsButton{531, 261, 567, 297};
inline constexpr Rect kCopyButton{459, 297, 495, 333};
inline constexpr Rect kPasteButton{495, 297, 531, 333};
inline constexpr Rect kColumnsButton{531, 297, 567, 333};
inline constexpr Rect kDescriptionButton{459, 333, 495, 369};
inline constexpr Rect kStampButton{531, 333, 567, 369};
inline constexpr Rect kCheckerButton{459, 369, 495, 404};
inline constexpr Rect kZvkButton{495, 369, 531, 404};
inline constexpr Rect kPcxButton{531, 369, 567, 404};
inline constexpr Rect kZapButton{459, 404, 495, 440};
inline constexpr Rect kNukeButton{495, 404, 531, 440};
inline constexpr Rect kUndoButton{531, 404, 567, 440};
inline constexpr Rect kPrintButton{459, 440, 495, 476};
inline constexpr Rect kPickColourButton{495, 440, 531, 476};
inline constexpr Rect kQuitButton{531, 440, 567, 476};

inline constexpr Rect kCurrentFileButton{572, 138, 637, 158};
inline constexpr Rect kLabelBox{575, 141, 634, 155};
inline constexpr Rect kPreview{573, 159, 636, 222};
inline constexpr Rect kIconSwitchButton{572, 223, 602, 241};
inline constexpr Rect kPalettePageButton{607, 227, 637, 245};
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
