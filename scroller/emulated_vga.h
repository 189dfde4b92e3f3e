#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/machine.h"

namespace vld {

// The bit of the input status register that is set while the beam is in the vertical retrace.
inline constexpr uint8_t kRetraceBit = 0x08;

// The registers of a video BIOS call (interrupt 10h).
struct BiosRegisters {
    uint16_t ax = 0, bx = 0;
    uint8_t ah() const { return static_cast<uint8_t>(ax >> 8); }
    uint8_t al() const { return static_cast<uint8_t>(ax); }
    uint8_t bl() const { return static_cast<uint8_t>(bx); }
    void setAl(uint8_t v) { ax = static_cast<uint16_t>((ax & 0xFF00) | v); }
    void setBl(uint8_t v) { bx = static_cast<uint16_t>((bx & 0xFF00) | v); }
};

// A group of registers behind an index port and a data port: the index written chooses which
// register the data port reaches (its high bits are not decoded).
template <size_t Count>
struct RegisterGroup {
    std::array<uint8_t, Count> registers{};
    uint8_t index = 0;

    void select(uint8_t value) { index = value & (Count - 1); }
    uint8_t& selected() { return registers[index]; }
    uint8_t& operator[](size_t at) { return registers[at]; }
    uint8_t operator[](size_t at) const { return registers[at]; }
};

// What kind of adapter the emulation plays.
struct VgaCard {
    bool vgaBios = true;         // answers the display-combination call
    uint8_t displayCode = 0x08;  // 08h colour analog, 07h monochrome analog
    uint8_t memorySizeCode = 3;  // 3 = 256 KB
    uint8_t startMode = 0x03;    // the mode the program finds
};

// A VGA at register level: the BIOS calls the scroller uses, the sequencer, CRT controller,
// graphics and attribute controllers behind their index/data ports, the DAC ports, the input
// status port and 256 KB in four planes behind segment A000h. What the card shows is computed
// from the registers and planes, and handed to the machine at each vertical retrace.
class EmulatedVga {
  public:
    EmulatedVga(Machine& machine, VgaCard card);

    void int10(BiosRegisters& registers);
    void outb(uint16_t port, uint8_t value);
    // Index in the low byte, data in the high byte, as one 16-bit write to an index port.
    void outw(uint16_t port, uint16_t value);
    uint8_t inb(uint16_t port);
    // A byte written by the processor at A000h:offset, through the map mask (or chain 4).
    void writeMemory(uint16_t offset, uint8_t value);

    static constexpr int kFrameWidth = 320, kFrameHeight = 200;
    using Frame = std::array<uint8_t, kFrameWidth * kFrameHeight>;
    // The 320 x 200 picture the registers make of the planes, colour indices row after row.
    Frame visibleFrame() const;

    // Open to tests.
    uint8_t mode() const { return mode_; }
    uint8_t sequencer(size_t index) const { return sequencer_[index]; }
    uint8_t crtc(size_t index) const { return crtc_[index]; }
    uint8_t graphics(size_t index) const { return graphics_[index]; }
    uint8_t attribute(size_t index) const { return attribute_[index]; }
    const std::array<Rgb6, 256>& dac() const { return dac_; }
    uint8_t plane(int plane, uint16_t offset) const {
        return memory_[4 * size_t{offset} + static_cast<size_t>(plane)];
    }
    // Which ports the program has written or read.
    const std::bitset<65536>& portsUsed() const { return portsUsed_; }
    int framesShown() const { return framesShown_; }

  private:
    void setMode(uint8_t mode);
    bool inRetrace();
    uint8_t readInputStatus();
    void drawVisibleFrame(Frame& frame) const;
    // One row of the picture: the pixels from `pan` on at the address counter's value, as the
    // counter steps in bytes (shift 0), words (1) or doublewords (2).
    void scanRow(uint8_t* out, uint16_t counter, unsigned pan, unsigned shift) const;
    // Hands the machine what the card shows now, drawing only the rows that changed.
    void showFrame();

    Machine& machine_;
    VgaCard card_;
    uint8_t mode_;
    RegisterGroup<8> sequencer_;
    RegisterGroup<32> crtc_;
    RegisterGroup<16> graphics_;
    RegisterGroup<32> attribute_;  // index and data through one port (attributeExpectsIndex_)
    bool attributeExpectsIndex_ = true;
    std::array<Rgb6, 256> dac_{};
    uint8_t dacWriteIndex_ = 0;
    int dacComponent_ = 0;
    // The four planes of 64 KB interleaved: byte 4a + p is plane p's byte at address a. That is
    // the order in which the card shifts pixels out in byte mode, so there a row of the picture
    // is one run of bytes.
    std::array<uint8_t, 4 * 65536> memory_{};
    // Set when the program writes the DAC: its colours go to the machine with the next frame.
    bool dacWritten_ = false;
    std::bitset<65536> portsUsed_;  // a bit a port: the scroller writes one for every pixel

    // The retrace: it begins at each of the machine's frames and lasts a millisecond, or until
    // the program waits for its end.
    uint64_t retraceEnds_ms_ = 0;
    bool lastAccessWasStatusRead_ = false;
    int framesShown_ = 0;
    // The picture the screen holds and the one computed next, taking turns.
    std::array<Frame, 2> frames_{};
    int shown_ = 0;
};

}  // namespace vld
