#include "editor/document/reel_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace vld {

namespace {

// A turn of the strip every half second at full speed: a whole number of milliseconds, so the
// running reel looks the same one turn later.
constexpr double kTurn_ms = 500;
constexpr double kSpeed_px_per_ms = kStripLength_px / kTurn_ms;
constexpr double kSpeedUp_ms = 250;
constexpr double kBrake_ms = 350;  // from full speed to standstill at an even rate
constexpr double kOvershoot_px = 6;
constexpr double kSettle_ms = 160;
// When each reel would begin to brake, and the least time between two reels doing so.
constexpr double kFirstBrake_ms = 1100;
constexpr double kBrakeSpacing_ms = 450;
constexpr double kLeastSpacing_ms = 200;
// A shown row stands for the rows that pass it in this time; never more than a few rows.
constexpr double kExposure_ms = 5;
constexpr int kLongestBlur = 8;
// Where each reel rests before the spin: icons 1, 4 and 7 on the pay line.
constexpr std::array<int, kReelCount> kStartIcons = {1, 4, 7};

double wrapped(double row) {
    double within = std::fmod(row, static_cast<double>(kStripLength_px));
    return within < 0 ? within + kStripLength_px : within;
}

// The way the reel has come since the start.
double travelled(const ReelMotion& reel, double t) {
    constexpr double v = kSpeed_px_per_ms;
    if (t <= 0) return 0;
    if (t < kSpeedUp_ms) return v / kSpeedUp_ms * t * t / 2;
    double speedUp = v * kSpeedUp_ms / 2;
    if (t < reel.cruiseEnd_ms) return speedUp + v * (t - kSpeedUp_ms);
    double cruised = speedUp + v * (reel.cruiseEnd_ms - kSpeedUp_ms);
    if (t < reel.brakeEnd_ms) {
        double u = t - reel.cruiseEnd_ms;
        return cruised + v * u - v / kBrake_ms * u * u / 2;
    }
    if (t < reel.settleEnd_ms) {
        double w = (t - reel.brakeEnd_ms) / kSettle_ms;
        return reel.travel_px + kOvershoot_px * (1 + std::cos(std::numbers::pi * w)) / 2;
    }
    return reel.travel_px;
}

// One row of pixels, each repeated `scale` times; a fixed scale lets the compiler unroll the
// repeats instead of calling memset for every pixel.
template <int Scale>
ColourIndex* widen(const ColourIndex* from, int count, ColourIndex* out) {
    for (int x = 0; x < count; ++x) {
        for (int repeat = 0; repeat < Scale; ++repeat) *out++ = from[x];
    }
    return out;
}

ColourIndex* widen(const ColourIndex* from, int count, int scale, ColourIndex* out) {
    switch (scale) {
        case 1:
            return std::copy_n(from, count, out);
        case 2:
            return widen<2>(from, count, out);
        case 3:
            return widen<3>(from, count, out);
        case 4:
            return widen<4>(from, count, out);
        default:
            for (int x = 0; x < count; ++x) out = std::fill_n(out, scale, from[x]);
            return out;
    }
}

}  // namespace

ReelStops randomStops(std::mt19937& random) {
    // The generator's output is the same everywhere; a distribution's is not.
    ReelStops stops{};
    for (int& stop : stops) stop = 1 + static_cast<int>(random() % kIconCount);
    return stops;
}

double restingPosition(int icon) {
    // The icon sits in the middle row, its predecessor above it.
    return wrapped((icon - 2) * kIconSize);
}

SpinPlan planSpin(const ReelStops& stops) {
    constexpr double v = kSpeed_px_per_ms;
    SpinPlan plan;
    plan.stops = stops;
    double previousBrake_ms = 0;
    for (int i = 0; i < kReelCount; ++i) {
        ReelMotion& reel = plan.reels[i];
        reel.start_px = restingPosition(kStartIcons[i]);
        double brakeAt_ms =
            std::max(kFirstBrake_ms + i * kBrakeSpacing_ms, previousBrake_ms + kLeastSpacing_ms);
        // The shortest way at that timing, lengthened to the next turn that rests on the stop.
        double shortest = v * kSpeedUp_ms / 2 + v * (brakeAt_ms - kSpeedUp_ms) + v * kBrake_ms / 2 -
                          kOvershoot_px;
        double needed = wrapped(reel.start_px - restingPosition(stops[i]));
        reel.travel_px = shortest + wrapped(needed - shortest);
        reel.cruiseEnd_ms = brakeAt_ms + (reel.travel_px - shortest) / v;
        reel.brakeEnd_ms = reel.cruiseEnd_ms + kBrake_ms;
        reel.settleEnd_ms = reel.brakeEnd_ms + kSettle_ms;
        previousBrake_ms = reel.cruiseEnd_ms;
        plan.duration_ms = std::max(plan.duration_ms, reel.settleEnd_ms);
    }
    return plan;
}

double reelPosition(const SpinPlan& plan, int reel, double time_ms) {
    const ReelMotion& motion = plan.reels[reel];
    // At rest the position is exact, whatever the sum of the phases rounded to.
    if (time_ms >= motion.settleEnd_ms) return restingPosition(plan.stops[reel]);
    return wrapped(motion.start_px - travelled(motion, time_ms));
}

double reelSpeed(const SpinPlan& plan, int reel, double time_ms) {
    const ReelMotion& motion = plan.reels[reel];
    constexpr double v = kSpeed_px_per_ms;
    if (time_ms <= 0 || time_ms >= motion.settleEnd_ms) return 0;
    if (time_ms < kSpeedUp_ms) return v * time_ms / kSpeedUp_ms;
    if (time_ms < motion.cruiseEnd_ms) return v;
    if (time_ms < motion.brakeEnd_ms) return v * (1 - (time_ms - motion.cruiseEnd_ms) / kBrake_ms);
    double w = (time_ms - motion.brakeEnd_ms) / kSettle_ms;
    return -kOvershoot_px * std::numbers::pi / (2 * kSettle_ms) * std::sin(std::numbers::pi * w);
}

int motionBlurRows(double speed_px_per_ms) {
    int rows = 1 + static_cast<int>(std::abs(speed_px_per_ms) * kExposure_ms);
    return std::min(rows, kLongestBlur);
}

namespace {

ColourIndex* rowOf(const PictureTarget& target, int y) {
    return target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
}

// A bar of view pixels, corners inclusive.
void drawBar(const PictureTarget& target, int scale, int x1, int y1, int x2, int y2,
             ColourIndex colour) {
    for (int y = y1 * scale; y < (y2 + 1) * scale; ++y)
        std::fill_n(rowOf(target, y) + x1 * scale, (x2 - x1 + 1) * scale, colour);
}

}  // namespace

void drawReelWindow(int scale, const PictureTarget& target) {
    const int width = kReelViewWidth_px * scale, height = kReelViewHeight_px * scale;
    for (int y = 0; y < height; ++y) std::fill_n(rowOf(target, y), width, kBackgroundColour);
    constexpr int right = kReelViewWidth_px - 1, bottom = kReelViewHeight_px - 1;
    drawBar(target, scale, 0, 0, right, 0, kReelFrameColour);
    drawBar(target, scale, 0, bottom, right, bottom, kReelFrameColour);
    drawBar(target, scale, 0, 0, 0, bottom, kReelFrameColour);
    drawBar(target, scale, right, 0, right, bottom, kReelFrameColour);
}

void drawReels(const IndexedPicture& strip, const SpinPlan& plan, double time_ms, int scale,
               const PictureTarget& target) {
    const int shownRows = kSymbolsShown * kIconSize * scale;
    for (int reel = 0; reel < kReelCount; ++reel) {
        int top = static_cast<int>(std::lround(reelPosition(plan, reel, time_ms) * scale));
        int blur = motionBlurRows(reelSpeed(plan, reel, time_ms));
        int left = reelLeft_px(reel) * scale;
        const ColourIndex* above = nullptr;  // the shown row above and its strip row
        int aboveStripRow = -1;
        for (int row = 0; row < shownRows; ++row) {
            // Each shown row repeats one strip row along the motion: a blur of whole rows
            // keeps every pixel a colour of the set.
            int stripRow = (top + row) / scale % kStripLength_px;
            stripRow -= stripRow % blur;
            ColourIndex* out = rowOf(target, kReelInset_px * scale + row) + left;
            // Rows of one strip row follow each other: the scale's and the blur's.
            if (stripRow == aboveStripRow)
                std::copy_n(above, kIconSize * scale, out);
            else
                widen(&strip.pixels[static_cast<size_t>(stripRow) * kIconSize], kIconSize, scale,
                      out);
            above = out;
            aboveStripRow = stripRow;
        }
    }
    drawBar(target, scale, kReelFrame_px, kPayLineY_px, kReelViewWidth_px - 1 - kReelFrame_px,
            kPayLineY_px, kPayLineColour);
}

void drawReelView(const IndexedPicture& strip, const SpinPlan& plan, double time_ms, int scale,
                  IndexedPicture& view) {
    view.width = kReelViewWidth_px * scale;
    view.height = kReelViewHeight_px * scale;
    view.pixels.resize(static_cast<size_t>(view.width) * view.height);
    const PictureTarget target{view.pixels.data(), view.width};
    drawReelWindow(scale, target);
    drawReels(strip, plan, time_ms, scale, target);
}

IndexedPicture reelView(const IconSet& icons, const SpinPlan& plan, double time_ms, int scale) {
    IndexedPicture view;
    drawReelView(reelStrip(icons, 1), plan, time_ms, scale, view);
    return view;
}

IndexedPicture reelStrip(const IconSet& icons, int scale) {
    IndexedPicture strip;
    strip.width = kIconSize * scale;
    strip.height = kStripLength_px * scale;
    strip.pixels.resize(static_cast<size_t>(strip.width) * strip.height);
    std::array<ColourIndex, kIconSize> iconRow{};
    ColourIndex* out = strip.pixels.data();
    for (int row = 0; row < strip.height; ++row) {
        int stripRow = row / scale;
        const PixelGrid& icon = icons.icon(stripRow / kIconSize + 1);
        for (int x = 1; x <= kIconSize; ++x) iconRow[x - 1] = icon.at(x, stripRow % kIconSize + 1);
        out = widen(iconRow.data(), kIconSize, scale, out);
    }
    return strip;
}

}  // namespace vld
