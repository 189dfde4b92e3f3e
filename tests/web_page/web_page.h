#pragma once

// A stand-in for the page that hosts the web machine, with the browser's one rule of time:
// the page handles events only while the program sleeps (in emscripten_sleep or a wait for
// input), in the order they came. A test hands it events "from the user", now or later.

#include <cstdint>
#include <functional>
#include <vector>

namespace vld::test {

struct WebPage {
    int mouseX = 0, mouseY = 0, buttons = 0;
    // What the canvas shows, as the machine put it there: red, green, blue, alpha bytes.
    std::vector<uint32_t> canvas = std::vector<uint32_t>(640 * 480, 0);
    uint64_t sleeps = 0;  // how often the program gave the browser its turn

    // An event of the user's: a mouse move, press or release, or a key, after_ms from now.
    void move(int x, int y, double after_ms = 0);
    void press(int buttonBits, double after_ms = 0);
    void release(int buttonBits, double after_ms = 0);
    void key(int code, double after_ms = 0);

    // The page's state as the last test left it is cleared for the next.
    void reset();
};

WebPage& webPage();

}  // namespace vld::test
