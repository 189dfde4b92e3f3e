#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/colour_usage.h"
#include "platform/machine.h"

namespace vld {

// Thrown when the program polls for input after the script has been used up.
struct ScriptEnded : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One input step of a script. Each mouse poll takes in one step; a key poll takes in a step of
// keys or an idle one (a moment in which nothing happens, which keeps a prompt's flush of
// waiting keys from eating the keys typed after it).
struct ScriptStep {
    enum class Kind { Move, Buttons, Keys, Idle, Terminate } kind = Kind::Idle;
    int x = 0, y = 0;
    uint8_t buttons = 0;
    std::string keys;

    static ScriptStep move(int x, int y) { return {Kind::Move, x, y, 0, {}}; }
    static ScriptStep press(uint8_t buttons) { return {Kind::Buttons, 0, 0, buttons, {}}; }
    static ScriptStep release() { return {Kind::Buttons, 0, 0, 0, {}}; }
    static ScriptStep typed(std::string codes) { return {Kind::Keys, 0, 0, 0, std::move(codes)}; }
    static ScriptStep idle() { return {}; }
    // The system asks the program to end, as with SIGTERM.
    static ScriptStep terminate() { return {Kind::Terminate, 0, 0, 0, {}}; }
};

// A console that keeps its 80 x 25 cells and a transcript of everything written.
class ScriptedConsole : public Console {
  public:
    struct Cell {
        uint8_t character = ' ';
        uint8_t attribute = 7;
    };

    void write(std::string_view cp437Text) override;
    void setColours(uint8_t foreground, uint8_t background) override;
    void moveCursor(int column, int row) override;
    void clearScreen() override;
    void clearToEndOfLine() override;
    void putCell(int column, int row, uint8_t character, uint8_t attribute) override;
    void flushCells() override {}
    std::optional<uint8_t> readKey() override;
    void flushKeys() override { keys.clear(); }
    void setEcho(bool shown) override { echo = shown; }
    bool interactive() const override { return keyboard; }

    const Cell& cell(int column, int row) const {
        return cells_[(row - 1) * kConsoleColumns + column - 1];
    }
    std::string rowText(int row) const;

    std::string transcript;  // every byte written, in order
    std::deque<uint8_t> keys;
    bool echo = true;
    bool keyboard = true;  // a terminal to type on
    int cursorColumn = 1, cursorRow = 1;
    uint8_t attribute = 7;

  private:
    std::array<Cell, kConsoleColumns * kConsoleRows> cells_{};
};

// The machine in memory, for tests, benchmarks and fuzzing: input comes from a script, time
// from a virtual clock advanced by delays and retraces, and every output is kept.
class ScriptedMachine : public Machine {
  public:
    struct Tone {
        uint64_t at_ms;
        int tone_hz;  // 0 for tone off
    };

    ScriptedMachine& then(ScriptStep step);
    ScriptedMachine& moveTo(int x, int y) { return then(ScriptStep::move(x, y)); }
    ScriptedMachine& press(uint8_t buttons) { return then(ScriptStep::press(buttons)); }
    ScriptedMachine& release() { return then(ScriptStep::release()); }
    ScriptedMachine& type(std::string codes) { return then(ScriptStep::typed(std::move(codes))); }
    // A poll at which nothing happens.
    ScriptedMachine& idle() { return then(ScriptStep::idle()); }
    // A click: press, held for one more poll, and release at one place.
    ScriptedMachine& click(int x, int y, uint8_t buttons = kLeftButton);
    size_t stepsLeft() const { return script_.size(); }

    bool displayAvailable() override { return hasDisplay; }
    bool openDisplay() override;
    void closeDisplay() override { displayOpen = false; }
    void waitRetrace() override;
    void loadDac(const DacTable& table, int first, int count) override;
    // The part of the screen the last retrace or DAC load showed anew: what was drawn, and
    // where the entries that changed are used.
    PixelRect lastShown{};

    bool resetMouse() override { return mouseAnswers; }
    void hideDriverCursor() override { driverCursorHidden = true; }
    MouseReading readMouse() override;
    MouseReading currentMouse() override { return mouse_; }
    void setMousePosition(int x, int y) override;
    void setMouseLimits(int x1, int y1, int x2, int y2) override;
    void setMouseSpeed(int horizontal, int vertical) override;

    bool keyWaiting() override;
    uint8_t readKey() override;

    void toneOn(int tone_hz) override { tones.push_back({clock_ms, tone_hz}); }
    void toneOff() override { tones.push_back({clock_ms, 0}); }
    uint64_t now_ms() override { return clock_ms; }
    void delayMs(uint32_t delay_ms) override { clock_ms += delay_ms; }

    Console& console() override { return textConsole; }
    bool printJob(std::string_view bytes) override {
        if (printerAccepts) printJobs.emplace_back(bytes);
        return printerAccepts;
    }
    void setPrinterDevice(std::string_view path) override { printerDevice = path; }
    bool takeQuitRequest() override { return std::exchange(quitRequest, false); }
    void showNotice(std::string_view text) override { notices.emplace_back(text); }
    void setTitle(std::string_view text) override { title = text; }
    bool fileKept(std::string_view) override { return keepsFiles; }
    std::optional<std::string> takeFileToOpen() override {
        if (filesToOpen.empty()) return std::nullopt;
        std::string name = filesToOpen.front();
        filesToOpen.pop_front();
        return name;
    }

    // What the machine is like, set by a test before the run.
    bool mouseAnswers = true;
    bool hasDisplay = true;
    bool quitRequest = false;
    bool keepsFiles = true;               // false: a storage that refuses every file written
    std::deque<std::string> filesToOpen;  // files opened from outside, in their order

    // What the run left, open to assertions.
    bool displayOpen = false;
    bool driverCursorHidden = false;
    uint64_t clock_ms = 0;
    uint64_t retraces = 0;
    std::vector<Tone> tones;
    PixelRect mouseLimits{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    int mouseSpeedH = 0, mouseSpeedV = 0;
    ScriptedConsole textConsole;
    std::vector<std::string> printJobs;  // the jobs the printer took
    bool printerAccepts = true;
    std::vector<std::string> notices;
    std::string title;
    std::string printerDevice;

  private:
    ColourUsage usage_;
    void apply(const ScriptStep& step);
    void clampMouse();

    std::deque<ScriptStep> script_;
    std::deque<uint8_t> keys_;
    MouseReading mouse_{};
    int keyPollsWithoutStep_ = 0;
};

}  // namespace vld
