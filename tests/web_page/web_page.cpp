/*
 * Plays the browser for the web machine in a host build: a test queues user events with due times,
 * and they take effect only while the program sleeps or waits for input. Handling an event changes
 * the shared page state or the key and button queues, which the extern "C" functions then read
 * out. Sound, text and file calls do nothing or give a fixed answer.
 */
#include "tests/web_page/web_page.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <thread>

#include "tests/web_page/emscripten.h"

namespace vld::test {

namespace {

using Clock = std::chrono::steady_clock;

struct Event {
    Clock::time_point at;
    std::function<void(WebPage&)> apply;
};

std::vector<Event> pending;  // in the order they come
std::deque<int> keys;
// Holds the whole button state after each change, so a press and release within one sleep are both
// still seen: press(1), press(2), release(1) queue 1, 3, 2.
std::deque<int> buttonChanges;
int inputs = 0;

double now_ms() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

Clock::time_point after(double ms) {
    return Clock::now() + std::chrono::microseconds(static_cast<int64_t>(ms * 1000));
}

void schedule(double after_ms, std::function<void(WebPage&)> apply) {
    Event event{after(after_ms), std::move(apply)};
    // upper_bound puts an event behind those with the same time, so ties keep the order they were
    // queued in. A key due in 5 ms goes ahead of one queued earlier for 20 ms.
    auto place = std::upper_bound(pending.begin(), pending.end(), event.at,
                                  [](Clock::time_point at, const Event& e) { return at < e.at; });
    pending.insert(place, std::move(event));
}

// The browser's turn: sleeps until `until`, handling every event that is due; with
// `wakeOnInput` the sleep ends at the first event, as a wait for input does.
void browserTurn(Clock::time_point until, bool wakeOnInput) {
    ++webPage().sleeps;
    for (;;) {
        // Due events are handled before the time check below, so even a sleep of 0 ms delivers
        // what is already due.
        while (!pending.empty() && pending.front().at <= Clock::now()) {
            pending.front().apply(webPage());
            pending.erase(pending.begin());
            ++inputs;
            // Moving the end to now stops further sleeping, but this loop still handles the other
            // events that are due.
            if (wakeOnInput) until = Clock::now();
        }
        // Sleeps no further than the next event, so that it is applied when it falls due and not
        // at the end of the sleep.
        Clock::time_point next = pending.empty() ? until : std::min(until, pending.front().at);
        if (Clock::now() >= until) return;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

void WebPage::move(int x, int y, double after_ms) {
    schedule(after_ms, [=](WebPage& page) {
        page.mouseX = x;
        page.mouseY = y;
    });
}
void WebPage::press(int buttonBits, double after_ms) {
    schedule(after_ms, [=](WebPage& page) {
        page.buttons |= buttonBits;
        buttonChanges.push_back(page.buttons);
    });
}
void WebPage::release(int buttonBits, double after_ms) {
    schedule(after_ms, [=](WebPage& page) {
        page.buttons &= ~buttonBits;
        buttonChanges.push_back(page.buttons);
    });
}
void WebPage::key(int code, double after_ms) {
    schedule(after_ms, [=](WebPage&) { keys.push_back(code); });
}

void WebPage::reset() {
    *this = WebPage{};
    // The queues and the input count live outside WebPage, so assigning a fresh page does not
    // clear them.
    pending.clear();
    keys.clear();
    buttonChanges.clear();
    inputs = 0;
}

WebPage& webPage() {
    static WebPage page;
    return page;
}

}  // namespace vld::test

using vld::test::webPage;

extern "C" double emscripten_get_now() {
    return vld::test::now_ms();
}
extern "C" void emscripten_sleep(unsigned ms) {
    vld::test::browserTurn(vld::test::after(ms), false);
}
extern "C" void vldWaitForInput(double timeout_ms) {
    // Forever is as long as a test may take.
    vld::test::browserTurn(vld::test::after(timeout_ms < 0 ? 10000 : timeout_ms), true);
}
extern "C" int vldKeysWaiting() {
    return static_cast<int>(vld::test::keys.size());
}
extern "C" int vldTakeKey() {
    if (vld::test::keys.empty()) return -1;
    int key = vld::test::keys.front();
    vld::test::keys.pop_front();
    return key;
}
extern "C" int vldMouseX() {
    return webPage().mouseX;
}
extern "C" int vldMouseY() {
    return webPage().mouseY;
}
extern "C" int vldMouseButtons() {
    return webPage().buttons;
}
extern "C" int vldTakeButtonChange() {
    if (vld::test::buttonChanges.empty()) return -1;
    int buttons = vld::test::buttonChanges.front();
    vld::test::buttonChanges.pop_front();
    return buttons;
}
extern "C" int vldInputCount() {
    return vld::test::inputs;
}
extern "C" void vldPresent(const uint32_t* pixels, int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row) {
        // `pixels` is the whole 640-wide frame, not just the rectangle, so both sides use the same
        // offset: x 8, y 2 starts at pixel 1288. Nothing is clipped; the rectangle must lie within
        // 640 x 480.
        std::memcpy(&webPage().canvas[static_cast<size_t>(row) * 640 + x],
                    pixels + static_cast<size_t>(row) * 640 + x, static_cast<size_t>(w) * 4);
    }
}
extern "C" void vldTone(int) {}
extern "C" void vldWrite(const char*) {}
extern "C" void vldScreen(const char*) {}
extern "C" void vldPrint(const char*) {}
extern "C" void vldTitle(const char*) {}
extern "C" void vldNotice(const char*) {}
extern "C" void vldRefreshFolder() {}     // the stand-in keeps no folder of its own
extern "C" void vldOffer(const char*) {}  // nor hands out files
extern "C" int vldFileKept(const char*) {
    return 1;
}
extern "C" char* vldTakeFileToOpen() {
    return nullptr;
}
