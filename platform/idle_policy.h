#pragma once

#include <cstdint>
#include <limits>

namespace vld {

// When a wait for input may sleep, and for how long, on a clock in microseconds. Right after
// input the program still looks at what it got (a press held for a stroke is seen by several
// polls): for a settling time the waits end at the next frame, and after that, with nothing
// waiting to be shown, they last until the next event. A loop that paces itself on the frame
// clock (it waited for a retrace since its last poll) has slept its frame already: its poll
// does not sleep again, so an animation driven by polls keeps going with the mouse still.
class IdlePolicy {
  public:
    static constexpr uint64_t kForever = std::numeric_limits<uint64_t>::max();
    static constexpr uint64_t kSettle_us = 250000;

    // Retrace ticks come every frame_us, counted from origin_us.
    explicit IdlePolicy(uint64_t frame_us, uint64_t origin_us = 0)
        : frame_us_(frame_us), origin_us_(origin_us) {}

    uint64_t frame_us() const { return frame_us_; }
    void tookInput(uint64_t now_us) { lastInput_us_ = now_us; }
    void waitedForRetrace() { paced_ = true; }

    // The retrace tick after now.
    uint64_t nextFrame_us(uint64_t now_us) const;
    // How long a wait for input may sleep from now: until the next frame while settling or
    // while something waits to be shown, otherwise until input comes (kForever).
    uint64_t inputWait_us(uint64_t now_us, bool toShow) const;
    // A mouse poll begins: how long it may sleep if it finds nothing new. None (0) when the
    // program waited for a retrace since the last poll, else as a wait for input. Clears the
    // mark of that retrace wait.
    uint64_t pollWait_us(uint64_t now_us, bool toShow);
    // The next sleep of a delay that ends at deadline_us: to the deadline, but no later than a
    // wait for input would last.
    uint64_t delayStep_us(uint64_t now_us, uint64_t deadline_us, bool toShow) const;

  private:
    uint64_t frame_us_;
    uint64_t origin_us_;
    uint64_t lastInput_us_ = 0;
    bool paced_ = false;
};

}  // namespace vld
