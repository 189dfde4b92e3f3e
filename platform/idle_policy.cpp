/*
 * Works out sleeps on the frame grid: inputWait_us picks the next tick or kForever, and polls and
 * delays build on it.
 */
#include "platform/idle_policy.h"

#include <algorithm>
#include <utility>

namespace vld {

uint64_t IdlePolicy::nextFrame_us(uint64_t now_us) const {
    uint64_t since_us = now_us > origin_us_ ? now_us - origin_us_ : 0;
    // The + 1 keeps the tick strictly after now: at the origin itself the result is one frame
    // later.
    return origin_us_ + (since_us / frame_us_ + 1) * frame_us_;
}

uint64_t IdlePolicy::inputWait_us(uint64_t now_us, bool toShow) const {
    bool settling = now_us - lastInput_us_ < kSettle_us;
    if (!toShow && !settling) return kForever;
    return nextFrame_us(now_us) - now_us;
}

uint64_t IdlePolicy::pollWait_us(uint64_t now_us, bool toShow) {
    // Reading the mark clears it, so one retrace wait excuses one poll.
    return std::exchange(paced_, false) ? 0 : inputWait_us(now_us, toShow);
}

uint64_t IdlePolicy::delayStep_us(uint64_t now_us, uint64_t deadline_us, bool toShow) const {
    uint64_t left_us = deadline_us > now_us ? deadline_us - now_us : 0;
    return std::min(left_us, inputWait_us(now_us, toShow));
}

}  // namespace vld
