#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "editor/core/icon_set.h"

namespace vld {

// The set as the symbols of a slot machine's reel: the ten icons stacked in reel order (icon 1
// at the top) on a strip that wraps, three reels side by side behind a window that shows three
// symbols of each. Everything here is a pure function of the set, the stops and the time, so
// the editor, the browser and the animated GIF show the very same frames.
//
// Lengths are in strip pixels (one icon pixel at 1x); a view drawn at scale N makes each of
// them N x N. Times are milliseconds from the start of the spin.

inline constexpr int kReelCount = 3;
inline constexpr int kSymbolsShown = 3;
inline constexpr int kStripLength_px = kIconCount * kIconSize;

// The window: a thin frame, a margin of background, the reels a few pixels apart.
inline constexpr int kReelFrame_px = 1;
inline constexpr int kReelMargin_px = 3;
inline constexpr int kReelGap_px = 4;
inline constexpr int kReelInset_px = kReelFrame_px + kReelMargin_px;
inline constexpr int kReelViewWidth_px =
    2 * kReelInset_px + kReelCount * kIconSize + (kReelCount - 1) * kReelGap_px;
inline constexpr int kReelViewHeight_px = 2 * kReelInset_px + kSymbolsShown * kIconSize;
// The pay line runs across the middle of the middle row.
inline constexpr int kPayLineY_px = kReelInset_px + kIconSize + kIconSize / 2;
inline constexpr ColourIndex kReelFrameColour = 15;
inline constexpr ColourIndex kPayLineColour = 12;

inline constexpr int reelLeft_px(int reel) {
    return kReelInset_px + reel * (kIconSize + kReelGap_px);
}

// The icon (1..10) each reel stops on, left to right; it comes to rest on the pay line.
using ReelStops = std::array<int, kReelCount>;

ReelStops randomStops(std::mt19937& random);

// How one reel moves: it speeds up, runs, brakes to a little past its stop and settles back.
struct ReelMotion {
    double start_px = 0;      // strip row at the top of the window before the spin
    double cruiseEnd_ms = 0;  // braking begins
    double brakeEnd_ms = 0;   // the farthest point, past the stop
    double settleEnd_ms = 0;  // at rest on the stop
    double travel_px = 0;     // the whole way, start to rest
};

// The spin to the stops: the reels stop one after another, left to right.
struct SpinPlan {
    ReelStops stops{};
    std::array<ReelMotion, kReelCount> reels{};
    double duration_ms = 0;  // until the last reel is at rest
};

SpinPlan planSpin(const ReelStops& stops);

// The strip row at the top of the reel's window, 0 <= row < kStripLength_px; the strip moves
// down, so the row falls as time goes on.
double reelPosition(const SpinPlan& plan, int reel, double time_ms);
// Strip pixels a millisecond.
double reelSpeed(const SpinPlan& plan, int reel, double time_ms);
// Rows of the strip that one shown row stands for at that speed (1 at rest).
int motionBlurRows(double speed_px_per_ms);

// Strip row a reel at rest on the icon shows at the top of its window.
double restingPosition(int icon);

// A picture in colour indices, row after row.
struct IndexedPicture {
    int width = 0, height = 0;
    std::vector<ColourIndex> pixels;
    ColourIndex at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const IndexedPicture&) const = default;
};

// The ten icons stacked top to bottom in reel order, N x N screen pixels each.
IndexedPicture reelStrip(const IconSet& icons, int scale);

// Where a picture is drawn: its top left pixel and the pixels from one row to the next.
struct PictureTarget {
    ColourIndex* pixels = nullptr;
    int stride = 0;
};

// The window with the three reels at that time, each view pixel N x N screen pixels. Frame
// after frame, drawReelView takes the set's strip at 1x (reelStrip(icons, 1)), made once.
void drawReelView(const IndexedPicture& strip, const SpinPlan& plan, double time_ms, int scale,
                  IndexedPicture& view);
// The same in two parts, onto a picture the size of the view or straight onto the screen: the
// window round the reels, which stays while they spin, and the reels at that time.
void drawReelWindow(int scale, const PictureTarget& target);
void drawReels(const IndexedPicture& strip, const SpinPlan& plan, double time_ms, int scale,
               const PictureTarget& target);
IndexedPicture reelView(const IconSet& icons, const SpinPlan& plan, double time_ms, int scale);

}  // namespace vld
