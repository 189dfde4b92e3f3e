#pragma once

#include <array>
#include <cstdint>

#include "platform/framebuffer.h"

namespace vld {

// Where each colour index stands on the screen, as one bounding box per index, so that a
// change of DAC entries repaints only where those entries are used: a pulsing marker costs its
// cell, not a scan of the 307 200 pixels. A box only grows as pixels are drawn; the box of an
// entry that grew is measured afresh the next time that entry changes.
class ColourUsage {
  public:
    // A DAC entry took a new colour: where it is used must be shown again.
    void markChanged(int entry) {
        changed_[static_cast<size_t>(entry)] = true;
        anyChanged_ = true;
    }
    bool anyChanged() const { return anyChanged_; }
    // Whether the next frame has anything to show: something drawn or a changed entry.
    bool waitsToBeShown(const Framebuffer& screen) const {
        return anyChanged_ || !screen.dirty.empty();
    }
    // What the next frame must show anew: what was drawn since the last one (the screen's dirty
    // area, which it clears) and where the changed entries are used (the marks are cleared).
    PixelRect takeRepaint(Framebuffer& screen);

  private:
    // Takes in what was drawn in the area since the last look.
    void noteDrawn(const Framebuffer& screen, const PixelRect& area);
    // The area that shows any of the changed entries.
    PixelRect areaOf(const std::array<bool, 256>& changed, const Framebuffer& screen);
    void extend(const Framebuffer& screen, const PixelRect& area);
    void measure(const Framebuffer& screen, int entry);

    std::array<PixelRect, 256> boxes_{};
    std::array<bool, 256> grown_{};
    bool known_ = false;
    std::array<bool, 256> changed_{};
    bool anyChanged_ = false;
};

}  // namespace vld
