#include "platform/web_machine.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/dac_colour.h"

namespace vld {

namespace {

// The browser's clock, performance.now(), in whole microseconds.
uint64_t now_us() {
    return static_cast<uint64_t>(emscripten_get_now() * 1000);
}

// A wait of the idle policy in the whole milliseconds the page's sleeps take, rounded up (a
// sleep that ends short of the next frame would wake the program twice in it), at least one.
unsigned pageWait_ms(uint64_t wait_us) {
    return static_cast<unsigned>(std::max<uint64_t>(1, (wait_us + 999) / 1000));
}

// The page's side, in the browser's own language; its state lives in Module.vld (web/pre.js).
EM_JS(void, vldPresent, (const uint32_t* pixels, int x, int y, int w, int h),
      { Module.vld.present(pixels, x, y, w, h); });
EM_JS(int, vldMouseX, (), { return Module.vld.mouse.x; });
EM_JS(int, vldMouseY, (), { return Module.vld.mouse.y; });
EM_JS(int, vldMouseButtons, (), { return Module.vld.mouse.buttons; });
// The oldest change of the buttons not yet taken, with where it happened (the buttons in bits
// 0-1, x from bit 2, y from bit 12), -1 when none waits.
EM_JS(int, vldTakeButtonChange, (),
      { return Module.vld.mouse.changes.length ? Module.vld.mouse.changes.shift() : -1; });
EM_JS(int, vldInputCount, (), { return Module.vld.inputs; });
EM_JS(int, vldTakeKey, (), { return Module.vld.keys.length ? Module.vld.keys.shift() : -1; });
EM_ASYNC_JS(void, vldWaitForInput, (double timeout_ms),
            { await Module.vld.waitForInput(timeout_ms); });
EM_JS(void, vldTone, (int tone_hz), { Module.vld.tone(tone_hz); });
EM_JS(void, vldWrite, (const char* text), { Module.vld.write(UTF8ToString(text)); });
EM_JS(void, vldScreen, (const char* text), { Module.vld.screen(UTF8ToString(text)); });
EM_JS(void, vldPrint, (const char* text), { Module.vld.print(UTF8ToString(text)); });
EM_JS(void, vldTitle, (const char* text), { document.title = UTF8ToString(text); });
EM_ASYNC_JS(void, vldRefreshFolder, (), {
    if (Module.vldFolder) await Module.vldFolder.refresh();
});
EM_ASYNC_JS(int, vldFileKept, (const char* path), {
    return !Module.vldFolder || (await Module.vldFolder.kept(UTF8ToString(path))) ? 1 : 0;
});
// The name of the next file the page opened from disk, 0 when none waits; the caller frees it.
EM_JS(char*, vldTakeFileToOpen, (), {
    const name = Module.vld.toOpen.shift();
    if (!name) return 0;
    const size = lengthBytesUTF8(name) + 1;
    const copy = _malloc(size);
    stringToUTF8(name, copy, size);
    return copy;
});
EM_JS(void, vldOffer, (const char* path), { Module.vld.offer(UTF8ToString(path)); });
EM_JS(void, vldNotice, (const char* text), { Module.vld.notice(UTF8ToString(text)); });

}  // namespace

// The page asks which byte a typed character is, -1 for none, so typing reads as on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE int vldTypedCode(int codePoint) {
    auto code = unicodeToCp437(static_cast<char32_t>(codePoint));
    return code ? *code : -1;
}

// --- console ---------------------------------------------------------------------------------

void WebConsole::write(std::string_view cp437Text) {
    vldWrite(cp437ToUtf8(cp437Text).c_str());
}

void WebConsole::moveCursor(int, int) {
    vldWrite("\n");
}

void WebConsole::clearScreen() {
    cells_.fill(' ');
    vldScreen("");
}

void WebConsole::putCell(int column, int row, uint8_t character, uint8_t) {
    if (column < 1 || column > kConsoleColumns || row < 1 || row > kConsoleRows) return;
    cells_[static_cast<size_t>((row - 1) * kConsoleColumns + column - 1)] = character;
}

void WebConsole::flushCells() {
    std::string text;
    for (int row = 0; row < kConsoleRows; ++row) {
        std::string line(cells_.begin() + row * kConsoleColumns,
                         cells_.begin() + (row + 1) * kConsoleColumns);
        for (char& c : line) {
            if (c == 0) c = ' ';
        }
        text += cp437ToUtf8(line) + "\n";
    }
    vldScreen(text.c_str());
}

// --- machine ---------------------------------------------------------------------------------

WebMachine::WebMachine(int frames_per_second)
    : idle_(1000000 / static_cast<uint64_t>(frames_per_second)) {}

bool WebMachine::openDisplay() {
    open_ = true;
    screen_.touchAll();
    return true;
}

void WebMachine::closeDisplay() {
    rgba_.fill(0xFF000000u);
    vldPresent(rgba_.data(), 0, 0, kScreenWidth, kScreenHeight);
    open_ = false;
}

void WebMachine::present() {
    PixelRect repaint = usage_.takeRepaint(screen_);
    if (!open_ || repaint.empty()) return;
    // Only the pixels that come out other than the canvas shows them are sent: each frame sent
    // costs the browser a composited frame, and a redraw of the same picture (a reel at rest, a
    // colour set to what it was) needs none.
    PixelRect differs;
    for (int y = repaint.y1; y <= repaint.y2; ++y) {
        const uint8_t* source = screen_.row(y);
        uint32_t* shown = &rgba_[static_cast<size_t>(y) * kScreenWidth];
        int left = repaint.x1, right = repaint.x2;
        while (left <= right && shown[left] == dacPixels_[source[left]]) ++left;
        while (right > left && shown[right] == dacPixels_[source[right]]) --right;
        if (left > right) continue;
        for (int x = left; x <= right; ++x) shown[x] = dacPixels_[source[x]];
        differs.include(left, y, right, y);
    }
    if (differs.empty()) return;
    vldPresent(rgba_.data(), differs.x1, differs.y1, differs.x2 - differs.x1 + 1,
               differs.y2 - differs.y1 + 1);
}

void WebMachine::waitRetrace() {
    // Not before the tick: the page sleeps in whole milliseconds and its timers may fire a
    // hair early, and a wait that returned short of the tick would let a loop paced by
    // retraces (the marker's pulse) take two steps in one frame.
    uint64_t tick = idle_.nextFrame_us(now_us());
    for (uint64_t now = now_us(); now < tick; now = now_us())
        emscripten_sleep(pageWait_ms(tick - now));
    idle_.waitedForRetrace();
    takeInput();
    present();
}

void WebMachine::loadDac(const DacTable& table, int first, int count) {
    for (int entry = first; entry < first + count && entry < 256; ++entry) {
        if (dac_[entry] == table[entry]) continue;
        dac_[entry] = table[entry];
        Rgb8 c = shownColour(table[entry]);
        // The canvas's bytes are red, green, blue, alpha in memory order.
        dacPixels_[entry] = 0xFF000000u | uint32_t{c.blue} << 16 | uint32_t{c.green} << 8 | c.red;
        usage_.markChanged(entry);
    }
    present();
}

void WebMachine::takeInput() {
    int inputs = vldInputCount();
    if (inputs != inputsSeen_) idle_.tookInput(now_us());
    inputsSeen_ = inputs;
    mouse_.x = std::clamp(vldMouseX(), limits_.x1, limits_.x2);
    mouse_.y = std::clamp(vldMouseY(), limits_.y1, limits_.y2);
}

bool WebMachine::takeButtonChange() {
    // One change of the buttons a reading, and only a reading takes it, where it happened: the
    // next poll sees the button down even when its release came with it, whatever slept
    // meanwhile, and a stroke begins where the press was.
    int change = vldTakeButtonChange();
    if (change >= 0) {
        mouse_.x = std::clamp((change >> 2) & 1023, limits_.x1, limits_.x2);
        mouse_.y = std::clamp(change >> 12, limits_.y1, limits_.y2);
    }
    mouse_.buttons = static_cast<uint8_t>(change >= 0 ? change & 3 : vldMouseButtons());
    return change >= 0;
}

void WebMachine::waitForInput() {
    sleepForInput(idle_.inputWait_us(now_us(), usage_.waitsToBeShown(screen_)));
}

void WebMachine::sleepForInput(uint64_t wait_us) {
    vldWaitForInput(wait_us == IdlePolicy::kForever ? -1.0 : pageWait_ms(wait_us));
}

MouseReading WebMachine::readMouse() {
    // None after a retrace wait: a loop pacing itself on the frame clock has had its wait.
    uint64_t wait = idle_.pollWait_us(now_us(), usage_.waitsToBeShown(screen_));
    MouseReading before = mouse_;
    takeInput();
    // A reading the page queued is shown even when it repeats the last: a finger's press comes
    // with a second reading at the same place, so that the tool the press started sees where
    // the finger went down before it sees where the finger has gone since.
    bool queued = takeButtonChange();
    bool same = mouse_.x == before.x && mouse_.y == before.y && mouse_.buttons == before.buttons;
    if (same && !queued && wait > 0) {
        sleepForInput(wait);
        takeInput();
        takeButtonChange();
    }
    present();
    return mouse_;
}

MouseReading WebMachine::currentMouse() {
    return {mouse_.x, mouse_.y, static_cast<uint8_t>(vldMouseButtons())};
}

void WebMachine::setMousePosition(int x, int y) {
    mouse_.x = std::clamp(x, limits_.x1, limits_.x2);
    mouse_.y = std::clamp(y, limits_.y1, limits_.y2);
}

void WebMachine::setMouseLimits(int x1, int y1, int x2, int y2) {
    limits_ = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    mouse_.x = std::clamp(mouse_.x, limits_.x1, limits_.x2);
    mouse_.y = std::clamp(mouse_.y, limits_.y1, limits_.y2);
}

bool WebMachine::keyWaiting() {
    return EM_ASM_INT({ return Module.vld.keys.length; }) > 0;
}

uint8_t WebMachine::readKey() {
    for (;;) {
        int key = vldTakeKey();
        if (key >= 0) return static_cast<uint8_t>(key);
        waitForInput();
        present();
    }
}

void WebMachine::toneOn(int tone_hz) {
    vldTone(tone_hz);
}

void WebMachine::toneOff() {
    vldTone(0);
}

uint64_t WebMachine::now_ms() {
    return static_cast<uint64_t>(emscripten_get_now());
}

void WebMachine::delayMs(uint32_t delay_ms) {
    uint64_t deadline_us = now_us() + static_cast<uint64_t>(delay_ms) * 1000;
    for (uint64_t now = now_us(); now < deadline_us; now = now_us()) {
        uint64_t step = idle_.delayStep_us(now, deadline_us, usage_.waitsToBeShown(screen_));
        emscripten_sleep(pageWait_ms(step));
        takeInput();
        present();
    }
}

bool WebMachine::printJob(std::string_view bytes) {
    vldPrint(cp437ToUtf8(bytes).c_str());
    return true;
}

void WebMachine::setTitle(std::string_view title) {
    vldTitle(std::string(title).c_str());
}

void WebMachine::showNotice(std::string_view text) {
    vldNotice(cp437ToUtf8(text).c_str());
}

void WebMachine::offerDownload(std::string_view path) {
    vldOffer(std::string(path).c_str());
}

void WebMachine::refreshFolder() {
    vldRefreshFolder();
}

bool WebMachine::fileKept(std::string_view path) {
    return vldFileKept(std::string(path).c_str()) != 0;
}

std::optional<std::string> WebMachine::takeFileToOpen() {
    char* name = vldTakeFileToOpen();
    if (!name) return std::nullopt;
    std::string taken(name);
    std::free(name);
    return taken;
}

}  // namespace vld
