/*
 * Drives the emulated VGA through its BIOS calls and ports in an unchained 256-colour mode with a
 * split screen. setModeX comes first: it fills the ModeXState whose ports and sizes putPixelX and
 * panTo rely on. Video memory begins with the rows shown below the split, and the page that panTo
 * moves over starts after them at pageBase.
 */
#include "scroller/mode_x.h"

namespace vld {

namespace {

constexpr uint16_t kSequencer = 0x3C4, kAttribute = 0x3C0, kGraphics = 0x3CE;

// Read, modify, write of one CRT controller register: the index, then the data port.
void setCrtcBits(EmulatedVga& vga, const ModeXState& state, uint8_t index, uint8_t mask, bool on) {
    vga.outb(state.crtcPort, index);
    auto data = static_cast<uint16_t>(state.crtcPort + 1);
    uint8_t value = vga.inb(data);
    vga.outb(data, static_cast<uint8_t>(on ? value | mask : value & ~mask));
}

void writeRegister(EmulatedVga& vga, uint16_t port, uint8_t index, uint8_t value) {
    vga.outw(port, static_cast<uint16_t>((value << 8) | index));
}

}  // namespace

// Returns 0 when the display call goes unanswered, 1 when the memory is not 256 KB, 3 for a
// monochrome display, 4 for a colour one and 2 for other displays.
int detectVga(EmulatedVga& vga) {
    BiosRegisters combination{0x1A00, 0};
    vga.int10(combination);
    if (combination.al() != 0x1A) return 0;
    uint8_t display = combination.bl();
    int code = (display == 0x07 || display == 0x0B)   ? 3
               : (display == 0x08 || display == 0x0C) ? 4
                                                      : 2;
    BiosRegisters configuration{0x1200, 0x0010};
    vga.int10(configuration);
    return configuration.bl() == 3 ? code : 1;
}

int16_t getVideoMode(EmulatedVga& vga) {
    BiosRegisters registers{0x0F00, 0};
    vga.int10(registers);
    uint8_t mode = registers.al() & 0x7F;
    // The BIOS still reports 13h after setModeX, so the memory mode register tells the two apart:
    // 06h, with chain 4 off, gives -1.
    if (mode != 0x13) return mode;
    vga.outb(kSequencer, 4);
    return vga.inb(kSequencer + 1) == 0x06 ? int16_t{-1} : int16_t{0x13};
}

// Setting mode 13h clears the memory and loads the standard colours, so a picture's palette has to
// be sent afterwards.
void setVideoMode(EmulatedVga& vga, uint8_t mode) {
    BiosRegisters registers{mode, 0};
    vga.int10(registers);
}

int setModeX(EmulatedVga& vga, ModeXState& state, int width, int virtualHeight, int splitLine) {
    int adapter = detectVga(vga);
    if (adapter == 3) {
        state.crtcPort = 0x3B4;
        state.statusPort = 0x3BA;
    } else if (adapter == 4) {
        state.crtcPort = 0x3D4;
        state.statusPort = 0x3DA;
    } else {
        return -1;
    }
    if (width < 320 || width >= 640) return -1;
    if (splitLine >= 320) splitLine = 200;
    if (splitLine < 50) return -1;
    if (virtualHeight < splitLine || virtualHeight >= 400) return -1;

    state.virtualHeight = static_cast<int16_t>(virtualHeight);
    setVideoMode(vga, 0x13);
    // Each row is scanned twice, so the compare counts double: a split at 150 gives 299, written
    // as 43 in register 18h with bit 8 set in 07h and bit 9 clear in 09h.
    int lineCompare = 2 * splitLine - 1;
    writeRegister(vga, state.crtcPort, 0x18, static_cast<uint8_t>(lineCompare % 256));
    setCrtcBits(vga, state, 0x09, 0x40, (lineCompare >> 9) & 1);
    setCrtcBits(vga, state, 0x07, 0x10, (lineCompare >> 8) & 1);
    writeRegister(vga, kSequencer, 0x04, 0x06);      // chain 4 off, odd/even off, extended memory
    writeRegister(vga, state.crtcPort, 0x14, 0x00);  // doubleword addressing off
    writeRegister(vga, state.crtcPort, 0x17, 0xE3);  // byte addressing
    writeRegister(vga, state.crtcPort, 0x13, static_cast<uint8_t>(width / 8));
    vga.inb(state.statusPort);  // sets the attribute controller's flip-flop to index
    // Index 10h with bit 5 set, which keeps the palette address source on; the 63h that follows
    // sets the bit that stops the split part from panning with the page.
    vga.outb(kAttribute, 0x30);
    vga.outb(kAttribute, 0x63);
    // Four pixels share an address: a width of 336 gives an offset of 42, 84 bytes a line and 336
    // pixels. Widths are rounded down to a multiple of 8.
    state.lineBytes = static_cast<uint16_t>(width / 8 * 2);
    state.widthPixels = static_cast<int16_t>(width / 8 * 8);
    state.splitRows = static_cast<int16_t>(200 - splitLine);
    state.pageBase = static_cast<uint16_t>(state.splitRows * state.lineBytes);
    // The limits checked above keep this within 16 bits, at most 158 * 399 = 63042, and above zero
    // for the divisions below.
    state.pageSize = static_cast<uint16_t>(state.lineBytes * state.virtualHeight);
    state.pageCount = static_cast<int16_t>(65536 / state.pageSize);
    state.pageRest = static_cast<int16_t>(65536 % state.pageSize);
    writeRegister(vga, kGraphics, 0x05, 0x40);  // 256-colour shift mode
    // With all four planes enabled, each write below clears four pixels, so 65536 writes clear the
    // whole 256 KB.
    writeRegister(vga, kSequencer, 0x02, 0x0F);
    for (uint32_t offset = 0; offset < 65536; ++offset)
        vga.writeMemory(static_cast<uint16_t>(offset), 0);
    return 0;
}

// Pixel x = 5, y = 2 with 84 bytes a line goes to plane 1, mask 2, at address 169 past pageBase. x
// must not be negative, as x % 4 indexes the mask table.
void putPixelX(EmulatedVga& vga, const ModeXState& state, int x, int y, uint8_t colour) {
    static constexpr uint8_t kPlaneMasks[4] = {1, 2, 4, 8};
    vga.outw(kSequencer, static_cast<uint16_t>(0x02 | (kPlaneMasks[x % 4] << 8)));
    vga.writeMemory(static_cast<uint16_t>(y * state.lineBytes + x / 4 + state.pageBase), colour);
}

// The start address and the panning are both written between the two waits, so the frame shown at
// the next retrace has them together. For x = 7 the address moves by 1 and a panning of 6 adds
// three pixels.
void panTo(EmulatedVga& vga, const ModeXState& state, int x, int y) {
    while (vga.inb(state.statusPort) & kRetraceBit) {
    }
    auto start = static_cast<uint16_t>(y * state.lineBytes + x / 4 + state.pageBase);
    writeRegister(vga, state.crtcPort, 0x0C, static_cast<uint8_t>(start >> 8));
    writeRegister(vga, state.crtcPort, 0x0D, static_cast<uint8_t>(start & 0xFF));
    vga.inb(state.statusPort);
    vga.outb(kAttribute, 0x33);  // horizontal pixel panning, palette address source on
    vga.outb(kAttribute, static_cast<uint8_t>((x % 4) * 2));
    while (!(vga.inb(state.statusPort) & kRetraceBit)) {
    }
}

// The table is indexed by DAC entry, not from the block's start: with first = 10 reading begins at
// byte 30, so it needs 3 * (first + count) bytes.
void setDacBlock(EmulatedVga& vga, int first, int count, const uint8_t* table) {
    for (int entry = 0; entry < count; ++entry) {
        int number = (first + entry) % 256;
        vga.outb(0x3C8, static_cast<uint8_t>(number));
        for (int component = 0; component < 3; ++component)
            vga.outb(0x3C9, table[3 * (first + entry) + component]);
    }
}

}  // namespace vld
