#include "scroller/emulated_vga.h"

#include <cstring>

#include "platform/standard_colours.h"

namespace vld {

namespace {

constexpr uint16_t kAttributePort = 0x3C0, kSequencerIndex = 0x3C4, kSequencerData = 0x3C5;
constexpr uint16_t kDacWriteIndex = 0x3C8, kDacData = 0x3C9, kGraphicsIndex = 0x3CE,
                   kGraphicsData = 0x3CF;
constexpr uint8_t kRetraceBit = 0x08;
constexpr uint64_t kRetraceLength_ms = 1;

bool isCrtcIndex(uint16_t port) {
    return port == 0x3D4 || port == 0x3B4;
}
bool isCrtcData(uint16_t port) {
    return port == 0x3D5 || port == 0x3B5;
}
bool isInputStatus(uint16_t port) {
    return port == 0x3DA || port == 0x3BA;
}

}  // namespace

EmulatedVga::EmulatedVga(Machine& machine, VgaCard card)
    : machine_(machine), card_(card), mode_(card.startMode) {
    sequencer_[4] = 0x02;
}

void EmulatedVga::int10(BiosRegisters& registers) {
    switch (registers.ah()) {
        case 0x00:
            setMode(registers.al() & 0x7F);
            break;
        case 0x0F:
            registers.setAl(mode_);
            break;
        case 0x1A:
            // Read the display combination: only a VGA BIOS answers it.
            if (registers.al() == 0x00 && card_.vgaBios && machine_.displayAvailable()) {
                registers.setAl(0x1A);
                registers.setBl(card_.displayCode);
            }
            break;
        case 0x12:
            if (registers.bl() == 0x10 && card_.vgaBios) registers.setBl(card_.memorySizeCode);
            break;
        default:
            break;
    }
}

void EmulatedVga::setMode(uint8_t mode) {
    mode_ = mode;
    if (mode != 0x13) {
        sequencer_[4] = 0x02;  // a text mode's memory mode; other modes are not drawn here
        machine_.closeDisplay();
        return;
    }
    sequencer_ = {0x03, 0x01, 0x0F, 0x00, 0x0E, 0, 0, 0};
    crtc_.fill(0);
    crtc_[0x07] = 0x1F;
    crtc_[0x09] = 0x41;  // each line scanned twice; line compare bit 9
    crtc_[0x13] = 0x28;
    crtc_[0x14] = 0x40;  // doubleword addressing
    crtc_[0x17] = 0xA3;
    crtc_[0x18] = 0xFF;  // line compare 3FFh: no split
    graphics_.fill(0);
    graphics_[0x05] = 0x40;
    graphics_[0x06] = 0x05;
    graphics_[0x08] = 0xFF;
    attribute_.fill(0);
    for (int entry = 0; entry < 16; ++entry) attribute_[entry] = static_cast<uint8_t>(entry);
    attribute_[0x10] = 0x41;
    dac_ = standardVgaColours();
    for (auto& plane : planes_) plane.fill(0);
    machine_.openDisplay();
}

void EmulatedVga::outb(uint16_t port, uint8_t value) {
    portsUsed_.insert(port);
    lastAccessWasStatusRead_ = false;
    if (port == kSequencerIndex) sequencerIndex_ = value & 7;
    if (port == kSequencerData) sequencer_[sequencerIndex_] = value;
    if (isCrtcIndex(port)) crtcIndex_ = value & 0x1F;
    if (isCrtcData(port)) crtc_[crtcIndex_] = value;
    if (port == kGraphicsIndex) graphicsIndex_ = value & 0x0F;
    if (port == kGraphicsData) graphics_[graphicsIndex_] = value;
    if (port == kAttributePort) {
        // One port for index and data, told apart by a flip-flop that reading the input
        // status register sets back to index.
        if (attributeExpectsIndex_) {
            attributeIndex_ = value & 0x1F;
        } else {
            attribute_[attributeIndex_] = value;
        }
        attributeExpectsIndex_ = !attributeExpectsIndex_;
    }
    if (port == kDacWriteIndex) {
        dacWriteIndex_ = value;
        dacComponent_ = 0;
    }
    if (port == kDacData) {
        Rgb6& entry = dac_[dacWriteIndex_];
        (dacComponent_ == 0   ? entry.red
         : dacComponent_ == 1 ? entry.green
                              : entry.blue) = value & 63;
        if (++dacComponent_ == 3) {
            dacComponent_ = 0;
            ++dacWriteIndex_;
        }
    }
}

void EmulatedVga::outw(uint16_t port, uint16_t value) {
    outb(port, static_cast<uint8_t>(value));
    outb(static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
}

uint8_t EmulatedVga::inb(uint16_t port) {
    portsUsed_.insert(port);
    if (isInputStatus(port)) return readInputStatus();
    lastAccessWasStatusRead_ = false;
    if (port == kSequencerData) return sequencer_[sequencerIndex_];
    if (isCrtcData(port)) return crtc_[crtcIndex_];
    if (port == kGraphicsData) return graphics_[graphicsIndex_];
    return 0xFF;
}

void EmulatedVga::writeMemory(uint16_t offset, uint8_t value) {
    lastAccessWasStatusRead_ = false;
    if (sequencer_[4] & 0x08) {
        // Chain 4: the low two address bits choose the plane.
        planes_[offset & 3][offset & 0xFFFC] = value;
        return;
    }
    for (int plane = 0; plane < 4; ++plane) {
        if (sequencer_[2] & (1 << plane)) planes_[plane][offset] = value;
    }
}

bool EmulatedVga::inRetrace() {
    return machine_.nowMs() < retraceEnds_ms_;
}

uint8_t EmulatedVga::readInputStatus() {
    attributeExpectsIndex_ = true;
    bool retrace = inRetrace();
    // Reading the port again with nothing else done in between is polling it: the program waits
    // for the retrace to begin or end, so sleep until it does instead of spinning.
    if (lastAccessWasStatusRead_) {
        if (retrace) {
            machine_.delayMs(static_cast<uint32_t>(retraceEnds_ms_ - machine_.nowMs()));
        } else {
            showFrame();
            retraceEnds_ms_ = machine_.nowMs() + kRetraceLength_ms;
        }
        retrace = !retrace;
    }
    lastAccessWasStatusRead_ = true;
    return retrace ? kRetraceBit : 0;
}

std::array<uint8_t, 320 * 200> EmulatedVga::visibleFrame() const {
    std::array<uint8_t, 320 * 200> frame{};
    if (mode_ != 0x13) return frame;
    // The address counter runs in bytes, words or doublewords as the CRT controller says.
    int shift = (crtc_[0x14] & 0x40) ? 2 : (crtc_[0x17] & 0x40) ? 0 : 1;
    int lineStep = crtc_[0x13] * 2;
    int scansPerRow = (crtc_[0x09] & 0x1F) + 1;
    int lineCompare = crtc_[0x18] | ((crtc_[0x07] & 0x10) << 4) | ((crtc_[0x09] & 0x40) << 3);
    auto start = static_cast<uint16_t>((crtc_[0x0C] << 8) | crtc_[0x0D]);
    int panning = (attribute_[0x13] & 0x0F) >> 1;  // 256 colours: 0, 2, 4, 6 shift by 0..3 pixels
    int splitRow = -1;
    for (int row = 0; row < 200; ++row) {
        int scanline = row * scansPerRow;
        uint16_t counter = static_cast<uint16_t>(start + row * lineStep);
        int pan = panning;
        if (scanline > lineCompare) {
            if (splitRow < 0) splitRow = row;
            counter = static_cast<uint16_t>((row - splitRow) * lineStep);
            if (attribute_[0x10] & 0x20) pan = 0;
        }
        for (int x = 0; x < 320; ++x) {
            int shifted = x + pan;
            auto address =
                static_cast<uint16_t>(static_cast<uint16_t>(counter + shifted / 4) << shift);
            frame[static_cast<size_t>(row * 320 + x)] = planes_[shifted % 4][address];
        }
    }
    return frame;
}

void EmulatedVga::showFrame() {
    std::array<uint8_t, 320 * 200> frame = visibleFrame();
    // A frame like the last one is not drawn again: the window then shows nothing anew.
    if (frame != shownFrame_ || framesShown_ == 0) {
        shownFrame_ = frame;
        Framebuffer& screen = machine_.screen();
        // 320 x 200 shown at 4:3 on the 640 x 480 screen: each picture row is widened once,
        // the screen rows that repeat it are copies.
        int widened = -1;
        for (int y = 0; y < kScreenHeight; ++y) {
            int sourceRow = y * 200 / kScreenHeight;
            uint8_t* row = screen.row(y);
            if (sourceRow == widened) {
                std::memcpy(row, screen.row(y - 1), kScreenWidth);
                continue;
            }
            const uint8_t* source = &frame[static_cast<size_t>(sourceRow) * 320];
            for (int x = 0; x < kScreenWidth; ++x) row[x] = source[x / 2];
            widened = sourceRow;
        }
        screen.touchAll();
    }
    machine_.loadDac(dac_, 0, 256);
    machine_.waitRetrace();
    ++framesShown_;
}

}  // namespace vld
