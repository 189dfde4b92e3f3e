#pragma once

// What every machine must do alike, as one set of checks that each backend's test runs
// through the same steps: a poll with nothing new sleeps until input comes, but not right after
// a retrace wait; presses and releases are seen in their order; a DAC change shows on the next
// present wherever its entry is used; a delay lasts its time; the mouse is where the user put
// it, within its limits. Include it in one source file of a test program and instantiate
// MachineContract with that program's backends.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/dac_colour.h"
#include "platform/machine.h"

namespace vld::test {

// A backend as a user meets it: input arriving now or a little later, and what the display
// shows.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual Machine& machine() = 0;
    virtual void move(int x, int y, int after_ms = 0) = 0;
    virtual void press(uint8_t buttons, int after_ms = 0) = 0;
    virtual void release(uint8_t buttons, int after_ms = 0) = 0;
    virtual Rgb8 shown(int x, int y) = 0;
    // What the backend said when it could not open its display.
    virtual std::string why() { return ""; }
};

struct BackendCase {
    const char* name;
    std::function<std::unique_ptr<Backend>()> make;
};
inline void PrintTo(const BackendCase& c, std::ostream* out) {
    *out << c.name;
}

class MachineContract : public ::testing::TestWithParam<BackendCase> {
  protected:
    std::unique_ptr<Backend> backend = GetParam().make();
    Machine& machine = backend->machine();

    // The display is open and its first frame shown, as when a user starts to work.
    void SetUp() override {
        ASSERT_TRUE(machine.openDisplay()) << backend->why();
        machine.setMouseLimits(0, 0, kScreenWidth - 1, kScreenHeight - 1);
        machine.waitRetrace();
    }
    void TearDown() override { machine.closeDisplay(); }
    // Lets the time after the last input pass, so that the machine is as a resting user leaves it.
    void rest() { machine.delayMs(400); }
};

TEST_P(MachineContract, APollWithNothingNewSleepsUntilInputComes) {
    rest();
    backend->move(200, 150, 300);
    int polls = 0;
    while (machine.readMouse().x != 200 && polls < 1000) ++polls;
    EXPECT_EQ(machine.currentMouse().x, 200);
    EXPECT_EQ(machine.currentMouse().y, 150);
    // A poll that does not sleep comes back thousands of times in those 300 ms.
    EXPECT_LT(polls, 30) << "the polls did not wait for the input";
}

TEST_P(MachineContract, APollRightAfterARetraceWaitDoesNotSleep) {
    rest();
    backend->move(300, 300, 1500);
    machine.waitRetrace();
    EXPECT_NE(machine.readMouse().x, 300) << "the poll slept until the input, as if unpaced";
}

TEST_P(MachineContract, PressesAndReleasesAreSeenInTheirOrder) {
    backend->press(kLeftButton);
    backend->release(kLeftButton);
    backend->press(kRightButton);
    backend->release(kRightButton);
    std::vector<int> seen;
    int last = 0;
    for (int poll = 0; poll < 12; ++poll) {
        int buttons = machine.readMouse().buttons;
        if (buttons != last) seen.push_back(buttons);
        last = buttons;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 2, 0}));
}

// A tap on a touchpad comes and goes between two readings, while the program asks for keys,
// looks where the pointer is or waits a frame: the readings still show the press, then the
// release.
TEST_P(MachineContract, AClickBetweenTwoReadingsIsSeenWhateverIsCalledMeanwhile) {
    const std::pair<const char*, std::function<void(Machine&)>> calls[] = {
        {"keyWaiting", [](Machine& m) { m.keyWaiting(); }},
        {"currentMouse", [](Machine& m) { m.currentMouse(); }},
        {"takeQuitRequest", [](Machine& m) { m.takeQuitRequest(); }},
        {"delayMs", [](Machine& m) { m.delayMs(30); }},
        {"waitRetrace", [](Machine& m) { m.waitRetrace(); }},
    };
    for (const auto& [name, call] : calls) {
        machine.readMouse();
        backend->press(kLeftButton);
        backend->release(kLeftButton);
        // Once for each event, so that a call that takes one at a time takes both.
        call(machine);
        call(machine);
        std::vector<int> seen;
        int last = 0;
        for (int poll = 0; poll < 8 && seen.size() < 2; ++poll) {
            int buttons = machine.readMouse().buttons;
            if (buttons != last) seen.push_back(buttons);
            last = buttons;
        }
        EXPECT_EQ(seen, (std::vector<int>{1, 0})) << "with " << name << " between the readings";
    }
}

TEST_P(MachineContract, ADacChangeShowsOnTheNextPresentWhereverTheEntryIsUsed) {
    Framebuffer& screen = machine.screen();
    std::fill(screen.row(200) + 40, screen.row(200) + 600, uint8_t{7});
    screen.touch(40, 200, 599, 200);
    screen.row(5)[5] = 9;
    screen.touch(5, 5, 5, 5);
    DacTable dac = machine.dac();
    dac[7] = {63, 0, 0};
    dac[9] = {0, 0, 63};
    machine.loadDac(dac, 0, 256);
    machine.waitRetrace();
    EXPECT_EQ(backend->shown(300, 200), (Rgb8{255, 0, 0}));
    dac[7] = {0, 63, 0};
    machine.loadDac(dac, 7, 1);
    machine.waitRetrace();
    for (int x = 40; x < 600; ++x)
        ASSERT_EQ(backend->shown(x, 200), (Rgb8{0, 255, 0})) << "x " << x;
    EXPECT_EQ(backend->shown(5, 5), (Rgb8{0, 0, 255}));
}

TEST_P(MachineContract, ADelayLastsItsTime) {
    uint64_t before = machine.now_ms();
    machine.delayMs(120);
    EXPECT_GE(machine.now_ms() - before, 120u);
}

// A browser hands the page its events only when the program sleeps, so a poll that had its
// frame's sleep already sees a move one poll later; two polls see it everywhere.
TEST_P(MachineContract, TheMouseIsWhereTheUserPutItWithinItsLimits) {
    for (auto [x, y, limits, wantX, wantY] :
         {std::tuple{321, 123, PixelRect{0, 0, 639, 479}, 321, 123},
          {630, 470, PixelRect{10, 20, 600, 400}, 600, 400},
          {3, 4, PixelRect{10, 20, 600, 400}, 10, 20}}) {
        machine.setMouseLimits(limits.x1, limits.y1, limits.x2, limits.y2);
        backend->move(x, y);
        machine.readMouse();
        MouseReading reading = machine.readMouse();
        EXPECT_EQ(std::pair(reading.x, reading.y), std::pair(wantX, wantY))
            << "moved to " << x << "," << y;
    }
}

}  // namespace vld::test
