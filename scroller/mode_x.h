#pragma once

#include <cstdint>

#include "scroller/emulated_vga.h"

namespace vld {

// Unchained 256-colour mode with a virtual line wider than the screen: what the drawing and
// panning operations need to know of it.
struct ModeXState {
    uint16_t crtcPort = 0x3D4;
    uint16_t statusPort = 0x3DA;
    uint16_t lineBytes = 0;
    int16_t widthPixels = 0;
    int16_t virtualHeight = 0;
    int16_t splitRows = 0;
    uint16_t pageBase = 0;
    uint16_t pageSize = 0;
    int16_t pageCount = 0;
    int16_t pageRest = 0;
};

// 0 no VGA BIOS, 1 less than 256 KB, 2 another display, 3 monochrome analog, 4 colour analog.
int detectVga(EmulatedVga& vga);
// The current mode, or -1 when an unchained 256-colour mode is already on.
int16_t getVideoMode(EmulatedVga& vga);
void setVideoMode(EmulatedVga& vga, uint8_t mode);
// 0, or -1 before anything is changed when the card or an argument does not fit.
int setModeX(EmulatedVga& vga, ModeXState& state, int width, int virtualHeight, int splitLine);
void putPixelX(EmulatedVga& vga, const ModeXState& state, int x, int y, uint8_t colour);
// Shows the virtual page from (x, y) at the next vertical retrace.
void panTo(EmulatedVga& vga, const ModeXState& state, int x, int y);
void setDacBlock(EmulatedVga& vga, int first, int count, const uint8_t* table);

}  // namespace vld
