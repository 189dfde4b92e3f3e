#include "scroller/scroll.h"

#include <cstdint>
#include <string>

#include "scroller/gra_picture.h"
#include "scroller/mode_x.h"

namespace vld {

namespace {

constexpr int kWindowWidth = 320;
constexpr int kVirtualWidth = 328;
constexpr int kHeight = 200;
constexpr int kStep = 3;

// Draws picture row `column` (or black past the last row) as the screen column just right of
// the window.
void drawColumn(EmulatedVga& vga, const ModeXState& state, PictureInfo& picture, size_t& position,
                int column) {
    int x = column + kWindowWidth;
    if (column > picture.lastRow) {
        for (int y = 0; y < kHeight; ++y) putPixelX(vga, state, x, y, 0);
        return;
    }
    position = decodeRow(picture, position);
    // A row longer than the screen is written in full: what lies below falls into columns
    // further right, which are drawn again before they come into view.
    for (int y = 0; y < picture.rowLength; ++y)
        putPixelX(vga, state, x, y, picture.rowBuffer[static_cast<size_t>(y)]);
    for (int y = picture.rowLength; y < kHeight; ++y) putPixelX(vga, state, x, y, 0);
}

// Why a picture cannot be shown, for the line the user reads.
std::string pictureProblem(int16_t result) {
    switch (result) {
        case kCannotOpen:
            return "cannot be opened";
        case kTooLarge:
            return "is too large (65000 bytes or more)";
        case kNotAPicture:
            return "is not a GRA picture";
        case kReadFailed:
            return "is empty, too short or cannot be read";
        default:
            return "cannot be read";
    }
}

bool keyPressed(Machine& machine) {
    // A closed window ends the scroll like a key. The key itself is not read: it stays for
    // whatever runs next.
    return machine.keyWaiting() || machine.takeQuitRequest();
}

}  // namespace

bool pictureCanPass(const PictureInfo& picture) {
    // The 16-bit scroll position must pass the last row and the whole window without wrapping.
    return picture.lastRow <= INT16_MAX - 1 - 3 - 322;
}

void scrollPicture(EmulatedVga& vga, Machine& machine, const ModeXState& state,
                   PictureInfo& picture) {
    size_t position = 0;
    int lastRow = picture.lastRow;
    for (int16_t p = 0; p < lastRow + 3 + 322; p = static_cast<int16_t>(p + kStep)) {
        for (int k = 0; k < kStep; ++k) drawColumn(vga, state, picture, position, p + k);
        panTo(vga, state, p, 0);
        if (keyPressed(machine)) break;
    }
}

int runScroller(EmulatedVga& vga, Machine& machine, const std::filesystem::path& picturePath) {
    int16_t savedMode = getVideoMode(vga);
    int adapter = detectVga(vga);
    if (adapter != 3 && adapter != 4) {
        machine.console().write("Sorry - You need a 256k VGA adaptor.\n");
        return 1;
    }
    ModeXState state;
    if (setModeX(vga, state, kVirtualWidth, kHeight, kHeight) != 0) return 1;
    PictureInfo picture;
    int16_t loaded = loadPicture(vga, picturePath, picture);
    std::string problem;
    if (loaded != kPictureLoaded) problem = pictureProblem(loaded);
    if (loaded == kPictureLoaded && !pictureCanPass(picture))
        problem = "has more rows than can pass (" + std::to_string(picture.lastRow) + ")";
    if (problem.empty()) scrollPicture(vga, machine, state, picture);
    setVideoMode(vga, static_cast<uint8_t>(savedMode == -1 ? 3 : savedMode));
    if (problem.empty()) return 0;
    machine.console().write(picturePath.filename().string() + ": the picture " + problem + ".\n");
    return 1;
}

}  // namespace vld
