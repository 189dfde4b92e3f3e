#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/document/reel_model.h"
#include "editor/files/png_image.h"

namespace vld {

inline constexpr int kFastestGifFrames = 50;  // a GIF's delays count hundredths of a second
inline constexpr int kLoopHold_cs = 150;      // a looping GIF rests this long before it spins again

// The moments a spin is shown at, fps a second from 0 to the moment the last reel rests, and
// the delay in hundredths of a second after each. The delays add up to the spin's time (each
// rounded where the clock of hundredths puts it, so they never drift), none shorter than a
// step; the last frame holds: for ever, or for kLoopHold_cs in a GIF that loops.
struct SpinFrame {
    double time_ms = 0;
    int delay_cs = 0;
};
std::vector<SpinFrame> spinFrames(const SpinPlan& plan, int fps, bool loop);

// The spin as an animated GIF: the editor's palette as the one colour table, so every index
// stays exact; after the first frame each stores only the rectangle that changed, and a frame
// that shows nothing new lengthens the one before. Nothing when giflib fails.
std::optional<std::vector<uint8_t>> encodeSpinGif(const IconSet& icons, const SpinPlan& plan,
                                                  const Palette8& palette, int scale, int fps,
                                                  bool loop);

}  // namespace vld
