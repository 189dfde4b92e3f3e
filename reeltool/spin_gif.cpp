/*
 * Turns a spin plan into an animated GIF held in memory. spinFrames first settles the moments and
 * their delays; encodeSpinGif then draws each moment and compares it with the picture still
 * waiting to be written. GifWriter gets that waiting picture with the rectangle in which it
 * differs from the one before, and drives giflib, whose output lands in the writer's own vector. A
 * giflib failure is kept in one flag, so the drawing loop runs on without checks and finish
 * reports the outcome.
 */
#include "reeltool/spin_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace vld {

namespace {

// UserData is the pointer handed to EGifOpen, here the writer's bytes_. giflib takes a count other
// than length for a failed write, so the whole length is returned.
int appendToBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

// Where two pictures of one size differ, as inclusive corners; empty when they do not.
PixelRect changedArea(const IndexedPicture& before, const IndexedPicture& now) {
    PixelRect area;
    for (int y = 0; y < now.height; ++y) {
        const ColourIndex* a = &before.pixels[static_cast<size_t>(y) * now.width];
        const ColourIndex* b = &now.pixels[static_cast<size_t>(y) * now.width];
        if (std::memcmp(a, b, static_cast<size_t>(now.width)) == 0) continue;
        // The rows are known to differ, so both scans stop inside the row without a bounds check.
        // Rows 5 5 7 5 and 5 5 9 5 give left = right = 2.
        int left = 0, right = now.width - 1;
        while (a[left] == b[left]) ++left;
        while (a[right] == b[right]) --right;
        area.include(left, y, right, y);
    }
    return area;
}

class GifWriter {
  public:
    GifWriter(int width, int height, const Palette8& palette, bool loop) {
        int error = 0;
        gif_.reset(EGifOpen(&bytes_, appendToBytes, &error));
        // ok_ is still false here, so frame does nothing and finish returns nothing.
        if (!gif_) return;
        EGifSetGifVersion(gif_.get(), true);
        std::array<GifColorType, 256> colours{};
        for (size_t i = 0; i < colours.size(); ++i)
            colours[i] = {palette[i].red, palette[i].green, palette[i].blue};
        ColorMapObject* map = GifMakeMapObject(256, colours.data());
        ok_ = map &&
              EGifPutScreenDesc(gif_.get(), width, height, 8, kBackgroundColour, map) == GIF_OK;
        // giflib copies the table into its own structure, so this one is freed whether or not the
        // call succeeded; a null map is accepted.
        GifFreeMapObject(map);
        if (ok_ && loop) {
            // The NETSCAPE2.0 block: play again and again.
            static const GifByteType kName[] = "NETSCAPE2.0";
            static const GifByteType kForever[] = {1, 0, 0};
            ok_ = EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                  EGifPutExtensionBlock(gif_.get(), 11, kName) == GIF_OK &&
                  EGifPutExtensionBlock(gif_.get(), 3, kForever) == GIF_OK &&
                  EGifPutExtensionTrailer(gif_.get()) == GIF_OK;
        }
    }

    // The area of the picture, shown for the delay; what lies outside it stays as it was.
    void frame(const IndexedPicture& picture, const PixelRect& area, int delay_cs) {
        if (!ok_) return;
        // DISPOSE_DO_NOT leaves this frame on the canvas, which is what lets the next one store a
        // mere rectangle.
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay_cs, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        // The corners are inclusive: x1 = 3 and x2 = 5 make a width of 3.
        int width = area.x2 - area.x1 + 1, height = area.y2 - area.y1 + 1;
        ok_ =
            EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
            EGifPutImageDesc(gif_.get(), area.x1, area.y1, width, height, false, nullptr) == GIF_OK;
        std::vector<GifPixelType> row(static_cast<size_t>(width));
        for (int y = area.y1; ok_ && y <= area.y2; ++y) {
            auto from = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
            std::copy(from + area.x1, from + area.x2 + 1, row.begin());
            ok_ = EGifPutLine(gif_.get(), row.data(), width) == GIF_OK;
        }
    }

    std::optional<std::vector<uint8_t>> finish() {
        if (!gif_) return std::nullopt;
        int error = 0;
        // Closing writes the GIF's end mark, so it must come before bytes_ is handed over. The
        // pointer is released first, or GifCloser would close the file a second time.
        bool closed = EGifCloseFile(gif_.release(), &error) == GIF_OK;
        if (!ok_ || !closed) return std::nullopt;
        return std::move(bytes_);
    }

  private:
    std::vector<uint8_t> bytes_;
    // Declared after bytes_ and so destroyed before it: closing an unfinished GIF may still append
    // to that vector.
    std::unique_ptr<GifFileType, GifCloser> gif_;
    bool ok_ = false;
};

}  // namespace

std::vector<SpinFrame> spinFrames(const SpinPlan& plan, int fps, bool loop) {
    const double step_ms = 1000.0 / fps;
    std::vector<SpinFrame> frames;
    for (int k = 0; k * step_ms < plan.duration_ms; ++k) frames.push_back({k * step_ms, 0});
    // The resting frame ends the spin; a moment less than a step before it would get too short
    // a delay.
    if (frames.size() > 1 && plan.duration_ms - frames.back().time_ms < step_ms) frames.pop_back();
    // At 50 fps a spin of 1010 ms has moments up to 1000; that last one is only 10 ms from the end
    // and is dropped, so 980 is followed by 1010 with a delay of 3.
    frames.push_back({plan.duration_ms, 0});
    auto hundredths = [](double time_ms) { return static_cast<int>(std::lround(time_ms / 10)); };
    // Differences of rounded times, not rounded differences: at 30 fps the times 0, 33.3, 66.7 and
    // 100 ms become 0, 3, 7 and 10, so the delays are 3, 4 and 3.
    for (size_t k = 0; k + 1 < frames.size(); ++k)
        frames[k].delay_cs = hundredths(frames[k + 1].time_ms) - hundredths(frames[k].time_ms);
    frames.back().delay_cs = loop ? kLoopHold_cs : 0;
    return frames;
}

std::optional<std::vector<uint8_t>> encodeSpinGif(const IconSet& icons, const SpinPlan& plan,
                                                  const Palette8& palette, int scale, int fps,
                                                  bool loop) {
    std::vector<SpinFrame> frames = spinFrames(plan, fps, loop);
    // A frame is written once the next one shows whether it brings anything new.
    const IndexedPicture strip = reelStrip(icons, 1);
    IndexedPicture pending, next;
    drawReelView(strip, plan, frames[0].time_ms, scale, pending);
    GifWriter writer(pending.width, pending.height, palette, loop);
    // The first frame covers the whole view, since there is nothing on the canvas yet to build on.
    PixelRect pendingArea{0, 0, pending.width - 1, pending.height - 1};
    int pendingDelay_cs = frames[0].delay_cs;
    for (size_t k = 1; k < frames.size(); ++k) {
        drawReelView(strip, plan, frames[k].time_ms, scale, next);
        PixelRect area = changedArea(pending, next);
        if (area.empty()) {
            // A resting frame that looks like the one before adds its loop hold here too.
            pendingDelay_cs += frames[k].delay_cs;
            continue;
        }
        writer.frame(pending, pendingArea, pendingDelay_cs);
        // The swap comes after the write; the old picture's buffer is then drawn over in the next
        // round.
        std::swap(pending, next);
        pendingArea = area;
        pendingDelay_cs = frames[k].delay_cs;
    }
    // The loop writes a picture only when a different one follows, so the last is still waiting
    // here.
    writer.frame(pending, pendingArea, pendingDelay_cs);
    return writer.finish();
}

}  // namespace vld
