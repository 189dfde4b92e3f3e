#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/editor.h"
#include "editor/screen/mouse_pointer.h"
#include "platform/scripted_machine.h"

// Skips the rest of a test that needs what only POSIX systems have (FIFOs, signals, a file
// size limit, a shell), saying what, on Windows.
#ifdef _WIN32
#define VLD_POSIX_ONLY(what) GTEST_SKIP() << "needs POSIX: " << (what)
#else
#define VLD_POSIX_ONLY(what) static_cast<void>(0)
#endif

namespace vld::test {

// The data files the build drew.
std::filesystem::path dataDirectory();

// A scratch directory made current for one test and removed afterwards.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFile(const std::filesystem::path& path);
// A file of the source tree, such as a man page, as text.
std::string sourceText(const std::filesystem::path& path);

// Sets an environment variable for the life of the object, then puts back what was there.
class EnvironmentOverride {
  public:
    EnvironmentOverride(std::string name, const std::string& value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Points the program's data directory elsewhere for the life of the object.
struct DataDirectoryOverride : EnvironmentOverride {
    explicit DataDirectoryOverride(const std::filesystem::path& directory)
        : EnvironmentOverride("VELDAMOR_DATA_DIR", directory.string()) {}
};

// The buttons of a scripted click, for short.
inline constexpr uint8_t kLeft = kLeftButton, kRight = kRightButton,
                         kBoth = kLeftButton | kRightButton;

// A fresh editor on a scripted machine with graphics open, as the start sequence leaves it.
struct EditorFixture {
    ScriptedMachine machine;
    Editor ed{machine};
    EditorFixture();
};

// An editor whose editor screen is built, with the pointer resting at (300, 300) on the board.
struct EditorScreenFixture : EditorFixture {
    explicit EditorScreenFixture(bool settingsFileMissing = false);
    // Runs the main loop until the script is used up (or the user quits).
    void runMainLoop();
    void clickOn(const Rect& area, uint8_t buttons = kLeftButton);
};

// The screen point inside board cell (x, y).
inline int boardX(int cellX) {
    return 7 * cellX;
}
inline int boardY(int cellY) {
    return 7 * cellY;
}

// Whether every board cell and preview pixel shows the current icon's pixel; names the first
// that does not.
::testing::AssertionResult screenShowsIcon(Editor& ed);

// An icon from ASCII art laid at its top-left corner: each character maps through the legend
// to a colour; the rest of the icon is background.
PixelGrid iconFromArt(const std::vector<std::string>& rows, const std::map<char, uint8_t>& legend);
// The top-left corner of an icon as ASCII art, each colour written by the legend's letter.
std::vector<std::string> artOf(const PixelGrid& icon, int width, int height,
                               const std::map<char, uint8_t>& legend);

// A line of text on the screen as the editor's font shows it, on the given background: the
// characters whose glyphs match, '?' for a cell that matches none, trailing spaces dropped; and the
// colour of its first set pixel.
struct ScreenText {
    std::string text;
    int colour = -1;
};
ScreenText readText(const Editor& ed, int x, int y, int characters, uint8_t background = 0);
// The message panel's lines, newest first: the bottom line (y 94) and the scrolled lines
// above it (y 86, 78, ...).
ScreenText panelLine(const Editor& ed, int linesUp);

// A test on the built editor screen, clicking it through the main loop.
class ScreenTest : public ::testing::Test {
  protected:
    EditorScreenFixture fixture;
    Editor& ed = fixture.ed;
    ScriptedMachine& machine = fixture.machine;

    void click(const Rect& area, uint8_t buttons = kLeftButton) { fixture.clickOn(area, buttons); }
    void clickCell(int x, int y, uint8_t buttons = kLeftButton) {
        machine.click(boardX(x), boardY(y), buttons);
    }
    // Runs the main loop over the script; the board and preview must still show the icon.
    void run() {
        fixture.runMainLoop();
        EXPECT_TRUE(screenShowsIcon(ed));
    }
    PixelGrid& icon() { return ed.icons.icon(ed.state.currentIcon); }
    std::string message(int linesUp = 1) { return panelLine(ed, linesUp).text; }
    // The screen without the pointer, to see what a command changed.
    Framebuffer::Pixels screen() {
        hidePointer(ed);
        Framebuffer::Pixels pixels = machine.screen().pixels;
        showPointer(ed);
        return pixels;
    }
};

}  // namespace vld::test
