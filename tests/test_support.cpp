/*
 * Gives tests scratch folders, environment changes that undo themselves, editors driven by a
 * scripted machine, and readers that turn screen pixels back into icons and text. The folder and
 * environment helpers act on the whole process, so they save the earlier state on construction and
 * restore it on destruction; nested ones must end in reverse order. The editor fixtures build in
 * two stages, graphics first and then the editor screen. The checks read through the graphics
 * kernel, so they judge what was drawn and not only what the editor holds in memory.
 */
#include "tests/test_support.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "editor/document/document.h"
#include "editor/screen/driver_file.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/shell/editor_screen.h"
#include "editor/shell/main_loop.h"

namespace vld::test {

namespace fs = std::filesystem;

fs::path dataDirectory() {
    return VELDAMOR_TEST_DATA_DIR;
}

namespace {

#ifdef _WIN32
int processId() {
    return _getpid();
}
// An empty value removes the variable on Windows.
void setVariable(const std::string& name, const std::string& value) {
    _putenv_s(name.c_str(), value.c_str());
}
void removeVariable(const std::string& name) {
    _putenv_s(name.c_str(), "");
}
#else
int processId() {
    return ::getpid();
}
void setVariable(const std::string& name, const std::string& value) {
    ::setenv(name.c_str(), value.c_str(), 1);
}
void removeVariable(const std::string& name) {
    ::unsetenv(name.c_str());
}
#endif

// The editor also looks for recovery files in the user's state folder. Every test process gets
// an empty one of its own, so a file left there by the real editor, another test or an earlier
// run never changes what a test sees, and no test writes into the real home.
struct OwnStateFolder {
    fs::path path;
    OwnStateFolder() {
        std::random_device random;
        // The process id and a random number together keep test processes that run side by side
        // out of each other's folder.
        path = fs::temp_directory_path() /
               ("veldamor-state-" + std::to_string(processId()) + "-" + std::to_string(random()));
        fs::create_directories(path);
        setVariable("XDG_STATE_HOME", path.string());
    }
    ~OwnStateFolder() {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, since an exception
        // leaving a destructor would end the program.
        fs::remove_all(path, ignored);
    }
} ownStateFolder;

}  // namespace

TemporaryDirectory::TemporaryDirectory() : previous_(fs::current_path()) {
    std::random_device random;
    path_ = fs::temp_directory_path() /
            ("veldamor-test-" + std::to_string(processId()) + "-" + std::to_string(random()));
    fs::create_directories(path_);
    fs::current_path(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    // Leave the directory before removing it: Windows refuses to delete a process's current
    // directory, and later relative paths need one that exists.
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty vector, the same as an empty file.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string sourceText(const fs::path& path) {
    std::vector<uint8_t> bytes = readFile(fs::path(VELDAMOR_SOURCE_DIR) / path);
    return {bytes.begin(), bytes.end()};
}

EnvironmentOverride::EnvironmentOverride(std::string name, const std::string& value)
    : name_(std::move(name)) {
    // Copy the old value before setting the new one, as the pointer from getenv may not survive
    // the change. An unset variable leaves previous_ empty, which tells the destructor to remove
    // it.
    if (const char* was = std::getenv(name_.c_str())) previous_ = was;
    setVariable(name_, value);
}

EnvironmentOverride::~EnvironmentOverride() {
    if (previous_) setVariable(name_, *previous_);
    if (!previous_) removeVariable(name_);
}

EditorFixture::EditorFixture() {
    ed.gfx.openGraphics();
}

EditorScreenFixture::EditorScreenFixture(bool settingsFileMissing) {
    ed.settingsFileMissing = settingsFileMissing;
    resetIconSet(ed);
    ed.pointer.shape = ed.arrowShape;
    setUpPointer(ed);
    machine.moveTo(300, 300);  // the start button's release, and the pointer off the panel
    buildEditorScreen(ed);
}

void EditorScreenFixture::runMainLoop() {
    try {
        vld::runMainLoop(ed);
    } catch (const ScriptEnded&) {
    }
}

void EditorScreenFixture::clickOn(const Rect& area, uint8_t buttons) {
    machine.click((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2, buttons);
}

::testing::AssertionResult screenShowsIcon(Editor& ed) {
    // The pointer is drawn over the screen and would be read as icon pixels. A mismatch ends the
    // loops through their conditions, not by a return, so the pointer is shown again either way.
    hidePointer(ed);
    const PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (int y = 1; y <= kIconSize && result; ++y) {
        for (int x = 1; x <= kIconSize && result; ++x) {
            // The board is sampled at one point per cell, the preview pixel for pixel: icon pixel
            // (3, 2) is compared with the screen at (21, 14) and at (575, 160).
            uint8_t pixel = icon.at(x, y), cell = ed.gfx.readPixel(boardX(x), boardY(y)),
                    preview = ed.gfx.readPixel(572 + x, 158 + y);
            if (cell != pixel || preview != pixel) {
                result = ::testing::AssertionFailure()
                         << "pixel (" << x << "," << y << ") is " << int{pixel}
                         << ", the board shows " << int{cell} << ", the preview " << int{preview};
            }
        }
    }
    showPointer(ed);
    return result;
}

PixelGrid iconFromArt(const std::vector<std::string>& rows, const std::map<char, uint8_t>& legend) {
    PixelGrid icon;
    icon.fill(kBackgroundColour);
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            // Art counts from 0 and icons from 1. A character absent from the legend throws
            // std::out_of_range.
            icon.at(static_cast<int>(x) + 1, static_cast<int>(y) + 1) = legend.at(rows[y][x]);
        }
    }
    return icon;
}

std::vector<std::string> artOf(const PixelGrid& icon, int width, int height,
                               const std::map<char, uint8_t>& legend) {
    std::vector<std::string> rows;
    for (int y = 1; y <= height; ++y) {
        std::string row;
        for (int x = 1; x <= width; ++x) {
            char letter = '?';
            for (const auto& [key, colour] : legend) {
                // With no break, the last key in map order wins when two letters share a colour; a
                // colour outside the legend stays '?'.
                if (colour == icon.at(x, y)) letter = key;
            }
            row.push_back(letter);
        }
        rows.push_back(row);
    }
    return rows;
}

ScreenText readText(const Editor& ed, int x, int y, int characters, uint8_t background) {
    ScreenText line;
    const Font& font = ed.gfx.font();
    for (int cell = 0; cell < characters; ++cell) {
        Glyph seen{};
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                uint8_t pixel = ed.gfx.readPixel(x + 8 * cell + column, y + row);
                if (pixel == background) continue;
                // The leftmost pixel is the highest bit, so column 2 sets 0x20.
                seen[row] = static_cast<uint8_t>(seen[row] | (0x80 >> column));
                if (line.colour < 0) line.colour = pixel;
            }
        }
        char shown = '?';
        // The lowest matching code from 32 up wins when glyphs are identical.
        for (int code = 32; code < 256; ++code) {
            if (font[code] == seen) {
                shown = static_cast<char>(code);
                break;
            }
        }
        line.text.push_back(shown);
    }
    // On a line of spaces only, npos + 1 wraps to 0 and the whole text is erased.
    line.text.erase(line.text.find_last_not_of(' ') + 1);
    return line;
}

ScreenText panelLine(const Editor& ed, int linesUp) {
    // Fifteen cells of 8 pixels cover x 510 to 629; linesUp 2 reads from y 78.
    return readText(ed, 510, 94 - 8 * linesUp, 15);
}

}  // namespace vld::test
