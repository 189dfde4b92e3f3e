#pragma once

// The machine both programs run on. Terms used throughout:
//   screen        the 640 x 480 picture the program draws, in colour indices (logical size).
//   framebuffer   the bytes behind the screen, one colour index per pixel (Framebuffer).
//   DAC           256 entries of 6-bit red, green, blue that give each index its colour.
//   retrace tick  the start of a display frame; 60 a second, counted by our own clock.
//   logical size  640 x 480, the space of screen and mouse coordinates.
//   window size   the real window in device pixels; the screen is scaled into it by a whole
//                 factor and letterboxed.
//   key code      one byte as the program reads it: printable keys as code page 437, Enter 13,
//                 Backspace 8, Tab 9, Esc 27; an extended key arrives as 0, then its scan code.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/console.h"
#include "platform/framebuffer.h"

namespace vld {

// What every program with a window says when there is no display to show it on.
inline constexpr char kNoDisplayMessage[] =
    "No display: VELDAMOR needs a graphical desktop for its window.";

struct Rgb6 {
    uint8_t red = 0, green = 0, blue = 0;  // 0..63 each
    bool operator==(const Rgb6&) const = default;
};
using DacTable = std::array<Rgb6, 256>;

// Mouse button bits as the driver reports them.
inline constexpr uint8_t kLeftButton = 1;
inline constexpr uint8_t kRightButton = 2;

// Thrown out of a poll when the system asked the program to end (SIGTERM, SIGHUP), so that it
// can keep the user's work before it goes.
struct TerminateRequest {
    int signal = 0;
};

struct MouseReading {
    int x = 0;
    int y = 0;
    uint8_t buttons = 0;  // bit 0 left, bit 1 right
};

// Why a program is ended at once by its machine.
enum class DisplayLoss {
    gone,          // the display went away under it
    notAnswering,  // told to end while the display did not answer, which may be for ever
};

class Machine {
  public:
    virtual ~Machine() = default;

    // --- screen and DAC -------------------------------------------------------------------
    Framebuffer& screen() { return screen_; }
    // The video check: true when a display can be opened.
    virtual bool displayAvailable() = 0;
    // Enters graphics: a window (or its stand-in). False when no display can be had.
    virtual bool openDisplay() = 0;
    virtual void closeDisplay() = 0;
    // Waits for the next retrace tick, then shows the framebuffer through the DAC.
    virtual void waitRetrace() = 0;
    // Loads DAC entries first..first+count-1 from the table; seen from the next frame shown.
    virtual void loadDac(const DacTable& table, int first, int count) = 0;
    const DacTable& dac() const { return dac_; }

    // --- mouse driver ---------------------------------------------------------------------
    // Resets the driver; true when a mouse answers.
    virtual bool resetMouse() = 0;
    // The system's own cursor stays hidden over the screen: the program draws its pointer.
    virtual void hideDriverCursor() = 0;
    // One poll: takes in what happened since the last one, then reports position and buttons.
    // Every press and release is reported by a reading of its own, in order, with where the
    // pointer was then: a click that came and went since the last poll shows as pressed, and
    // the next poll shows it released, whatever else took in events meanwhile.
    virtual MouseReading readMouse() = 0;
    // The position and buttons as they stand, without taking in anything new from a script;
    // it takes no press or release from the readings.
    virtual MouseReading currentMouse() = 0;
    virtual void setMousePosition(int x, int y) = 0;
    virtual void setMouseLimits(int x1, int y1, int x2, int y2) = 0;
    virtual void setMouseSpeed(int horizontal, int vertical) = 0;

    // --- keyboard -------------------------------------------------------------------------
    virtual bool keyWaiting() = 0;
    // Reads one key code, waiting for it when none is waiting.
    virtual uint8_t readKey() = 0;

    // --- speaker and clock ----------------------------------------------------------------
    virtual void toneOn(int tone_hz) = 0;
    virtual void toneOff() = 0;
    virtual uint64_t now_ms() = 0;
    // Sleeps; never spins.
    virtual void delayMs(uint32_t delay_ms) = 0;

    // --- devices --------------------------------------------------------------------------
    virtual Console& console() = 0;
    // The printer channel: each call is one whole print, its bytes passed on unchanged. By
    // default a job for the system's print spooler; a device or file named here gets the
    // bytes appended instead (empty: back to the spooler). True when the job was taken; a
    // printer that does not answer is given up after a few seconds.
    virtual bool printJob(std::string_view bytes) = 0;
    virtual void setPrinterDevice(std::string_view path) = 0;
    // True once after the user asked to close the program (window closed, interrupt).
    virtual bool takeQuitRequest() = 0;
    // The window's title (once it is open).
    virtual void setTitle(std::string_view title) = 0;
    // The current folder is about to be read. Where it is kept apart from the program and
    // shared (a browser's storage, written by other tabs as well), it is brought up to date.
    virtual void refreshFolder() {}
    // Whether a file just written in the current folder is kept where it lasts: a browser's
    // storage may refuse it (full, blocked) after the write itself went well, and then says
    // why where the user sees it. Elsewhere the write is the keeping.
    virtual bool fileKept(std::string_view /*path*/) { return true; }
    // A file of the current folder the user opened from outside the program (a browser tab's
    // "Open from disk", a file dropped on it), taken once; nothing when none waits.
    virtual std::optional<std::string> takeFileToOpen() { return std::nullopt; }
    // A file the user has just made, where the folder is out of the user's own reach (a
    // browser tab): it is handed out as a download. Elsewhere it is in the folder already.
    virtual void offerDownload(std::string_view /*path*/) {}
    // Shows a message where a desktop user sees it (a message box) and waits for it to be
    // read; nothing where there is no display. Told to end meanwhile, it takes the message
    // away and throws TerminateRequest.
    virtual void showNotice(std::string_view text) = 0;

    // What the program must do before it is ended at once because its display went away
    // under it, or because it was told to end while its display did not answer (keep the
    // user's work); empty to say nothing. A machine whose display cannot go away never calls
    // it.
    using LastWords = std::function<void(DisplayLoss)>;
    void whenDisplayLost(LastWords lastWords) { displayLost_ = std::move(lastWords); }

  protected:
    Framebuffer screen_{};
    DacTable dac_{};
    LastWords displayLost_;
};

}  // namespace vld
