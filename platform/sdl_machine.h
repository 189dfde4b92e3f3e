#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/button_changes.h"
#include "platform/colour_usage.h"
#include "platform/idle_policy.h"
#include "platform/machine.h"
#include "platform/print_spooler.h"
#include "platform/terminal_console.h"
#include "platform/window_conversion.h"
#include "platform/x11_scaled_picture.h"

namespace vld {

class SdlSpeaker;

// The machine on a real desktop: an SDL2 window that shows the framebuffer through the DAC,
// the SDL mouse and keyboard, a square-wave speaker and the terminal as text console.
//
// Showing is cheap by design: only the changed rectangle of the framebuffer is converted and
// pushed to the window (on X11 at 1x, for the X server to scale), a DAC change repaints only the
// pixels of the changed entries, and nothing is presented while nothing changes. A poll that finds
// no new input sleeps until the next event or frame, so no waiting loop of the program spins a
// core.
class SdlMachine : public Machine {
  public:
    struct Options {
        std::string title = "VELDAMOR";
        int frames_per_second = 60;
    };

    explicit SdlMachine(Options options);
    ~SdlMachine() override;

    bool displayAvailable() override;
    bool openDisplay() override;
    void closeDisplay() override;
    void waitRetrace() override;
    void loadDac(const DacTable& table, int first, int count) override;

    bool resetMouse() override;
    void hideDriverCursor() override;
    MouseReading readMouse() override;
    MouseReading currentMouse() override;
    void setMousePosition(int x, int y) override;
    void setMouseLimits(int x1, int y1, int x2, int y2) override;
    void setMouseSpeed(int, int) override {}  // the desktop's own pointer speed applies

    bool keyWaiting() override;
    uint8_t readKey() override;

    void toneOn(int tone_hz) override;
    void toneOff() override;
    uint64_t now_ms() override;
    void delayMs(uint32_t delay_ms) override;

    Console& console() override { return console_; }
    bool printJob(std::string_view bytes) override;
    void setPrinterDevice(std::string_view path) override { spooler_.setDevice(path); }
    bool takeQuitRequest() override;
    // Throws TerminateRequest when the program was told to end while the box was up.
    void showNotice(std::string_view text) override;
    void setTitle(std::string_view title) override;

    // Asks the program to close, as the window's close button does; safe from a signal handler.
    static void requestQuit();
    // Whether a window is open; safe from a signal handler.
    static bool windowOpen();
    // Whether a message box of showNotice waits to be answered; safe from a signal handler.
    static bool noticeShowing();
    // Makes the next poll throw TerminateRequest, and ends a message box that is up; safe from
    // a signal handler.
    static void requestTerminate(int signal);

  private:
    bool initVideo();
    // Takes in pending events; with `wait_ms` > 0 first waits that long for one to come, with
    // -1 as long as it takes. Returns whether anything was taken in.
    bool pumpEvents(int32_t wait_ms);
    // How long a poll with nothing new may sleep (the idle policy's wait for input).
    int32_t idleWait_ms() const;
    void handleEvent(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void mapPointer(int windowX, int windowY);
    void clampPointer();
    void layoutWindow();
    // Shows what changed when a frame is due (or at once with `force`).
    void present(bool force);
    // Hands the window the areas of the frame just converted.
    void showOnSurface();
    // Where the picture is drawn: the stand-in, or the window surface when it is 32-bit;
    // nothing when neither can be had, or while the X server scales the picture.
    SDL_Surface* drawingSurface();
    // A DAC entry as a pixel value of what the frame is converted into.
    uint32_t framePixel(const Rgb6& entry);
    void paintBorders();
    uint64_t now_us() const;

    Options options_;
    std::string title_;  // as the window shows it
    TerminalConsole console_;
    PrintSpooler spooler_;
    std::unique_ptr<SdlSpeaker> speaker_;
    std::thread watcher_;  // turns signals into events that wake a wait

    bool videoReady_ = false;
    bool videoTried_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* shadow_ = nullptr;  // 32-bit stand-in when the window surface is not 32-bit
    // The picture at 1x that the X server scales into the window, where it can; in use at
    // the scales it draws exactly.
    std::unique_ptr<X11ScaledPicture> serverPicture_;
    bool serverScales_ = false;
    int scale_ = 1, offsetX_ = 0, offsetY_ = 0;
    double pixelsPerPoint_ = 1.0;
    bool needFullRepaint_ = true;

    std::array<uint32_t, 256> dacPixels_{};  // the DAC as pixel values of the frame's target
    Framebuffer::Pixels shown_{};            // the colour indices the window shows
    static constexpr size_t kMostUpdateAreas = 16;
    std::vector<WindowArea> changedAreas_;  // of the frame being presented
    std::vector<SDL_Rect> updateAreas_;     // the same, as the window is told of them
    ColourUsage usage_;

    uint64_t start_us_ = 0;
    uint64_t lastPresent_us_ = 0;
    // Polls closer together than this take the events of the last look at the display.
    static constexpr uint64_t kLeastLookInterval_us = 1000;
    uint64_t lastLook_us_ = 0;
    IdlePolicy idle_;

    MouseReading mouse_{};  // where the pointer is and which buttons are down, as events say
    ButtonChanges buttonChanges_;
    PixelRect limits_{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    std::deque<uint8_t> keys_;
};

}  // namespace vld
