#include "platform/idle_policy.h"

#include <gtest/gtest.h>

namespace vld {
namespace {

constexpr uint64_t kFrame_us = 1000000 / 60;

TEST(IdlePolicy, WaitsForInputAsLongAsNothingCallsForAFrame) {
    struct Case {
        const char* name;
        uint64_t sinceInput_us;
        bool toShow;
        bool forever;
    };
    for (Case c : {Case{"just after input", 0, false, false},
                   Case{"still settling", IdlePolicy::kSettle_us - 1, false, false},
                   Case{"settled", IdlePolicy::kSettle_us, false, true},
                   Case{"settled, something drawn", IdlePolicy::kSettle_us, true, false},
                   Case{"long idle", 60000000, false, true}}) {
        IdlePolicy idle(kFrame_us);
        uint64_t now = 1000000 + kFrame_us / 3;
        idle.tookInput(now - c.sinceInput_us);
        uint64_t wait = idle.inputWait_us(now, c.toShow);
        if (c.forever) {
            EXPECT_EQ(wait, IdlePolicy::kForever) << c.name;
        } else {
            EXPECT_EQ(now + wait, idle.nextFrame_us(now)) << c.name;
        }
    }
}

TEST(IdlePolicy, FramesFallOnTheTicksOfTheClocksOrigin) {
    IdlePolicy idle(kFrame_us, 5000);
    EXPECT_EQ(idle.nextFrame_us(0), 5000 + kFrame_us);
    EXPECT_EQ(idle.nextFrame_us(5000), 5000 + kFrame_us);
    EXPECT_EQ(idle.nextFrame_us(5000 + kFrame_us - 1), 5000 + kFrame_us);
    EXPECT_EQ(idle.nextFrame_us(5000 + kFrame_us), 5000 + 2 * kFrame_us);
}

// The marker pulses while a shape waits for its second point: each step waits for a retrace,
// then polls the mouse. Long after the last input, with the mouse still and the pulse shown,
// every poll must return at once, or the pulse stops.
TEST(IdlePolicy, APollAfterARetraceWaitNeverSleeps) {
    IdlePolicy idle(kFrame_us);
    idle.tookInput(0);
    uint64_t now = 10 * IdlePolicy::kSettle_us;
    for (int step = 0; step < 40; ++step) {
        now = idle.nextFrame_us(now);
        idle.waitedForRetrace();
        now += 100;  // the DAC is loaded and shown: nothing waits to be shown
        ASSERT_EQ(idle.pollWait_us(now, false), 0u) << "step " << step;
    }
    // A poll that did not follow a retrace wait sleeps until input.
    EXPECT_EQ(idle.pollWait_us(now, false), IdlePolicy::kForever);
}

TEST(IdlePolicy, ADelaySleepsToItsDeadlineUnlessAFrameIsWanted) {
    IdlePolicy idle(kFrame_us);
    uint64_t now = 10 * IdlePolicy::kSettle_us + 7;
    EXPECT_EQ(idle.delayStep_us(now, now + 500000, false), 500000u);
    EXPECT_EQ(idle.delayStep_us(now, now + 500000, true), idle.nextFrame_us(now) - now);
    EXPECT_EQ(idle.delayStep_us(now, now + 3, true), 3u);
    EXPECT_EQ(idle.delayStep_us(now, now - 3, false), 0u);
}

}  // namespace
}  // namespace vld
