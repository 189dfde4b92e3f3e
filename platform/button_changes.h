#pragma once

#include <cstddef>
#include <deque>

#include "platform/machine.h"

namespace vld {

// The presses and releases of the mouse buttons that came in but that no reading has shown
// yet, each with where the pointer was, in their order. A click that comes and goes between two
// readings is seen by both of them, as a PC mouse driver counts presses, whatever else took in
// events meanwhile.
class ButtonChanges {
  public:
    void add(const MouseReading& change);
    bool empty() const { return waiting_.empty(); }
    // What the next reading shows: the oldest change not yet shown, else the pointer as it is
    // now; its position within the limits as they are.
    MouseReading next(const MouseReading& now, const PixelRect& limits);

  private:
    // A program that reads no mouse for a long while sees the latest clicks, not all of them.
    static constexpr size_t kKept = 64;
    std::deque<MouseReading> waiting_;
};

}  // namespace vld
