/*
 * Works out what to repaint after drawing and after palette changes. boxes_ holds, for each pixel
 * value, a rectangle covering all its pixels; takeRepaint first feeds in the dirty area, then adds
 * the boxes of the changed entries. Drawing only ever enlarges a box, and grown_ marks those
 * enlarged since they were last exact. While known_ is false the boxes are stale and must not be
 * used.
 */
#include "platform/colour_usage.h"

#include <algorithm>

#include "platform/untraced.h"

namespace vld {

PixelRect ColourUsage::takeRepaint(Framebuffer& screen) {
    PixelRect repaint = screen.dirty;
    if (!repaint.empty()) noteDrawn(screen, repaint);
    if (anyChanged_) {
        PixelRect used = areaOf(changed_, screen);
        if (!used.empty()) repaint.include(used.x1, used.y1, used.x2, used.y2);
        changed_.fill(false);
        anyChanged_ = false;
    }
    // Cleared once taken, so the next call reports only what is drawn after this one.
    screen.dirty = {};
    return repaint;
}

void ColourUsage::noteDrawn(const Framebuffer& screen, const PixelRect& area) {
    // A large area is not scanned as it is drawn (the scroller redraws the whole screen every
    // frame): the boxes are measured afresh, once, when an entry next changes.
    if (!area.empty() && static_cast<long>(area.x2 - area.x1 + 1) * (area.y2 - area.y1 + 1) >
                             kScreenWidth * kScreenHeight / 4) {
        known_ = false;
        return;
    }
    if (!known_) {
        boxes_.fill(PixelRect{});
        extend(screen, {0, 0, kScreenWidth - 1, kScreenHeight - 1});
        // A scan of the whole screen from empty boxes leaves each one exact, so none needs
        // measuring.
        grown_.fill(false);
        known_ = true;
        return;
    }
    extend(screen, area);
}

VLD_UNTRACED void ColourUsage::extend(const Framebuffer& screen, const PixelRect& area) {
    for (int y = area.y1; y <= area.y2; ++y) {
        const uint8_t* row = screen.row(y);
        for (int x = area.x1; x <= area.x2; ++x) {
            PixelRect& box = boxes_[row[x]];
            // A pixel already inside its value's box changes nothing, which spares most of the
            // work when drawing repeats in one place.
            if (!box.empty() && x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2) continue;
            box.include(x, y, x, y);
            grown_[row[x]] = true;
        }
    }
}

VLD_UNTRACED void ColourUsage::measure(const Framebuffer& screen, int entry) {
    PixelRect box;
    for (int y = 0; y < kScreenHeight; ++y) {
        const uint8_t* row = screen.row(y);
        int left = -1, right = -1;
        for (int x = 0; x < kScreenWidth; ++x) {
            if (row[x] != entry) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left >= 0) box.include(left, y, right, y);
    }
    // Replaces the box rather than extending it, so it can shrink, and becomes empty when the
    // value is no longer on the screen.
    boxes_[static_cast<size_t>(entry)] = box;
    grown_[static_cast<size_t>(entry)] = false;
}

PixelRect ColourUsage::areaOf(const std::array<bool, 256>& changed, const Framebuffer& screen) {
    if (std::find(changed.begin(), changed.end(), true) == changed.end()) return {};
    // The empty area gets past the size test in noteDrawn, so this call makes the full scan that a
    // large drawing put off.
    if (!known_) noteDrawn(screen, PixelRect{});
    PixelRect area;
    for (int entry = 0; entry < 256; ++entry) {
        if (!changed[static_cast<size_t>(entry)]) continue;
        if (grown_[static_cast<size_t>(entry)]) measure(screen, entry);
        const PixelRect& box = boxes_[static_cast<size_t>(entry)];
        if (!box.empty()) area.include(box.x1, box.y1, box.x2, box.y2);
    }
    return area;
}

}  // namespace vld
