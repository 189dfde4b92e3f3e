#include "scroller/scroll.h"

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

bool keyPressed(Machine& machine) {
    // A closed window ends the scroll like a key. The key itself is not read: it stays for
    // whatever runs next.
    return machine.keyWaiting() || machine.takeQuitRequest();
}

}  // namespace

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
    if (loadPicture(vga, picturePath, picture) == kPictureLoaded) {
        size_t position = 0;
        int lastRow = picture.lastRow;
        for (int16_t p = 0; p < lastRow + 3 + 322; p = static_cast<int16_t>(p + kStep)) {
            for (int k = 0; k < kStep; ++k) drawColumn(vga, state, picture, position, p + k);
            panTo(vga, state, p, 0);
            if (keyPressed(machine)) break;
        }
    }
    setVideoMode(vga, static_cast<uint8_t>(savedMode == -1 ? 3 : savedMode));
    return 0;
}

}  // namespace vld
