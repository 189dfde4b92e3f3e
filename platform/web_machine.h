#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/colour_usage.h"
#include "platform/idle_policy.h"
#include "platform/machine.h"

namespace vld {

// The page's text panel as the console: what the programs write shows there in the code page
// 437 look. Nobody types at it, so nothing waits for it.
class WebConsole : public Console {
  public:
    void write(std::string_view cp437Text) override;
    void setColours(uint8_t, uint8_t) override {}
    void moveCursor(int, int) override;
    void clearScreen() override;
    void clearToEndOfLine() override {}
    void putCell(int column, int row, uint8_t character, uint8_t attribute) override;
    void flushCells() override;
    std::optional<uint8_t> readKey() override { return std::nullopt; }
    void flushKeys() override {}
    void setEcho(bool) override {}
    bool interactive() const override { return false; }

  private:
    std::array<uint8_t, kConsoleColumns * kConsoleRows> cells_{};
};

// The machine in a browser tab: the framebuffer shown through the DAC on the page's canvas
// (only what changed), the mouse and keyboard from the canvas's events, the speaker as a
// WebAudio square wave, the clock from performance.now(). Every wait sleeps in the browser's
// event loop (the program is built with Asyncify): a poll with nothing new waits for the next
// input event, or for the next frame when something waits to be shown.
class WebMachine : public Machine {
  public:
    explicit WebMachine(int frames_per_second = 60);

    bool displayAvailable() override { return true; }
    bool openDisplay() override;
    void closeDisplay() override;
    void waitRetrace() override;
    void loadDac(const DacTable& table, int first, int count) override;

    bool resetMouse() override { return true; }
    void hideDriverCursor() override {}
    MouseReading readMouse() override;
    MouseReading currentMouse() override;
    void setMousePosition(int x, int y) override;
    void setMouseLimits(int x1, int y1, int x2, int y2) override;
    void setMouseSpeed(int, int) override {}

    bool keyWaiting() override;
    uint8_t readKey() override;

    void toneOn(int tone_hz) override;
    void toneOff() override;
    uint64_t now_ms() override;
    void delayMs(uint32_t delay_ms) override;

    Console& console() override { return console_; }
    bool printJob(std::string_view bytes) override;
    void setPrinterDevice(std::string_view) override {}
    bool takeQuitRequest() override { return false; }
    void setTitle(std::string_view title) override;
    void showNotice(std::string_view text) override;
    void refreshFolder() override;
    bool fileKept(std::string_view path) override;
    std::optional<std::string> takeFileToOpen() override;
    void offerDownload(std::string_view path) override;

  private:
    // What came in since: the pointer's place; the buttons are the readings' own.
    void takeInput();
    // The oldest reading the page queued (true), else the buttons as they are now.
    bool takeButtonChange();
    void present();
    // Sleeps in the browser until input arrives, or at most until the next frame when
    // something waits to be shown; right after input the polls go at frame pace.
    void waitForInput();
    void sleepForInput(uint64_t wait_us);

    IdlePolicy idle_;
    WebConsole console_;
    ColourUsage usage_;
    std::array<uint32_t, 256> dacPixels_{};
    std::array<uint32_t, kScreenWidth * kScreenHeight> rgba_{};  // what the canvas shows
    MouseReading mouse_{};
    PixelRect limits_{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    int inputsSeen_ = 0;
    bool open_ = false;
};

}  // namespace vld
