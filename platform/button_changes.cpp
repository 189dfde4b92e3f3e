/*
 * A bounded first-in, first-out queue: add drops the oldest change when full, and next removes one
 * change per call.
 */
#include "platform/button_changes.h"

#include <algorithm>

namespace vld {

void ButtonChanges::add(const MouseReading& change) {
    if (waiting_.size() == kKept) waiting_.pop_front();
    waiting_.push_back(change);
}

MouseReading ButtonChanges::next(const MouseReading& now, const PixelRect& limits) {
    MouseReading reading = now;
    if (!waiting_.empty()) {
        reading = waiting_.front();
        waiting_.pop_front();
    }
    // Clamped here rather than in add, so limits changed since the click apply.
    reading.x = std::clamp(reading.x, limits.x1, limits.x2);
    reading.y = std::clamp(reading.y, limits.y1, limits.y2);
    return reading;
}

}  // namespace vld
