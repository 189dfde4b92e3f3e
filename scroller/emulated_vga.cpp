#include "scroller/emulated_vga.h"

#include <algorithm>
#include <cstring>

#include "platform/standard_colours.h"
#include "platform/untraced.h"

namespace vld {

namespace {

constexpr uint16_t kAttributePort = 0x3C0, kSequencerIndex = 0x3C4, kSequencerData = 0x3C5;
constexpr uint16_t kDacWriteIndex = 0x3C8, kDacData = 0x3C9, kGraphicsIndex = 0x3CE,
                   kGraphicsData = 0x3CF;

// The registers the card's picture depends on, and their bits.
namespace sequencer {
constexpr size_t kMapMask = 0x02, kMemoryMode = 0x04;
constexpr uint8_t kChain4 = 0x08;          // of the memory mode
constexpr uint8_t kTextMemoryMode = 0x02;  // what the text modes leave in it
}  // namespace sequencer
namespace crtc {
constexpr size_t kOverflow = 0x07, kMaximumScanLine = 0x09, kStartAddressHigh = 0x0C,
                 kStartAddressLow = 0x0D, kOffset = 0x13, kUnderlineLocation = 0x14,
                 kModeControl = 0x17, kLineCompare = 0x18;
constexpr uint8_t kLineCompareBit8 = 0x10;  // of the overflow
constexpr uint8_t kLineCompareBit9 = 0x40;  // of the maximum scan line
constexpr uint8_t kScanLinesLess1 = 0x1F;   // of the maximum scan line
constexpr uint8_t kDoublewordMode = 0x40;   // of the underline location
constexpr uint8_t kByteMode = 0x40;         // of the mode control
}  // namespace crtc
namespace graphics {
constexpr size_t kGraphicsMode = 0x05, kMiscellaneous = 0x06, kBitMask = 0x08;
}  // namespace graphics
namespace attribute {
constexpr size_t kModeControl = 0x10, kHorizontalPanning = 0x13;
constexpr uint8_t kSplitNotPanned = 0x20;  // of the mode control: set, the split is not panned
constexpr uint8_t kPanningMask = 0x0F;
}  // namespace attribute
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
    sequencer_[sequencer::kMemoryMode] = sequencer::kTextMemoryMode;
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
        sequencer_[sequencer::kMemoryMode] = sequencer::kTextMemoryMode;  // not drawn here
        machine_.closeDisplay();
        return;
    }
    // Mode 13h as the BIOS sets it: reset, clocking, map mask 0Fh, character map, memory mode
    // 0Eh (chain 4).
    sequencer_.registers = {0x03, 0x01, 0x0F, 0x00, 0x0E, 0, 0, 0};
    crtc_.registers.fill(0);
    crtc_[crtc::kOverflow] = 0x1F;
    crtc_[crtc::kMaximumScanLine] = 0x41;  // each line scanned twice; line compare bit 9
    crtc_[crtc::kOffset] = 0x28;
    crtc_[crtc::kUnderlineLocation] = crtc::kDoublewordMode;
    crtc_[crtc::kModeControl] = 0xA3;
    crtc_[crtc::kLineCompare] = 0xFF;  // line compare 3FFh: no split
    graphics_.registers.fill(0);
    graphics_[graphics::kGraphicsMode] = 0x40;
    graphics_[graphics::kMiscellaneous] = 0x05;
    graphics_[graphics::kBitMask] = 0xFF;
    attribute_.registers.fill(0);
    for (size_t entry = 0; entry < 16; ++entry) attribute_[entry] = static_cast<uint8_t>(entry);
    attribute_[attribute::kModeControl] = 0x41;
    dac_ = standardVgaColours();
    dacWritten_ = true;
    memory_.fill(0);
    machine_.openDisplay();
}

void EmulatedVga::outb(uint16_t port, uint8_t value) {
    portsUsed_.set(port);
    lastAccessWasStatusRead_ = false;
    if (port == kSequencerIndex) sequencer_.select(value);
    if (port == kSequencerData) sequencer_.selected() = value;
    if (isCrtcIndex(port)) crtc_.select(value);
    if (isCrtcData(port)) crtc_.selected() = value;
    if (port == kGraphicsIndex) graphics_.select(value);
    if (port == kGraphicsData) graphics_.selected() = value;
    if (port == kAttributePort) {
        // One port for index and data, told apart by a flip-flop that reading the input
        // status register sets back to index.
        if (attributeExpectsIndex_) {
            attribute_.select(value);
        } else {
            attribute_.selected() = value;
        }
        attributeExpectsIndex_ = !attributeExpectsIndex_;
    }
    if (port == kDacWriteIndex) {
        dacWriteIndex_ = value;
        dacComponent_ = 0;
    }
    if (port == kDacData) {
        dacWritten_ = true;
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
    portsUsed_.set(port);
    if (isInputStatus(port)) return readInputStatus();
    lastAccessWasStatusRead_ = false;
    if (port == kSequencerData) return sequencer_.selected();
    if (isCrtcData(port)) return crtc_.selected();
    if (port == kGraphicsData) return graphics_.selected();
    return 0xFF;
}

void EmulatedVga::writeMemory(uint16_t offset, uint8_t value) {
    lastAccessWasStatusRead_ = false;
    if (sequencer_[sequencer::kMemoryMode] & sequencer::kChain4) {
        // Chain 4: the low two address bits choose the plane, the others the address.
        memory_[4 * size_t{offset & 0xFFFCu} + (offset & 3u)] = value;
        return;
    }
    uint8_t* planes = &memory_[4 * size_t{offset}];
    for (unsigned plane = 0; plane < 4; ++plane) {
        if (sequencer_[sequencer::kMapMask] & (1u << plane)) planes[plane] = value;
    }
}

bool EmulatedVga::inRetrace() {
    return machine_.now_ms() < retraceEnds_ms_;
}

uint8_t EmulatedVga::readInputStatus() {
    attributeExpectsIndex_ = true;
    bool retrace = inRetrace();
    // Reading the port again with nothing else done in between is polling it: the program waits
    // for the retrace to begin or end. Its beginning is the machine's next frame, slept until;
    // its end has nothing to wait for (the program does nothing meanwhile), so it comes at once
    // rather than after a wake-up of its own.
    if (lastAccessWasStatusRead_) {
        if (retrace) {
            retraceEnds_ms_ = 0;
        } else {
            showFrame();
            retraceEnds_ms_ = machine_.now_ms() + kRetraceLength_ms;
        }
        retrace = !retrace;
    }
    lastAccessWasStatusRead_ = true;
    return retrace ? kRetraceBit : 0;
}

EmulatedVga::Frame EmulatedVga::visibleFrame() const {
    Frame frame;
    drawVisibleFrame(frame);
    return frame;
}

// The card's planes as the monitor shows them, and the frame into the window: they copy bytes
// as the registers say and compare frames to draw less, deciding nothing of the picture, so a
// fuzz build leaves them untraced.
VLD_UNTRACED void EmulatedVga::drawVisibleFrame(Frame& frame) const {
    if (mode_ != 0x13) {
        frame.fill(0);
        return;
    }
    // The address counter runs in bytes, words or doublewords as the CRT controller says.
    unsigned shift = (crtc_[crtc::kUnderlineLocation] & crtc::kDoublewordMode) ? 2
                     : (crtc_[crtc::kModeControl] & crtc::kByteMode)           ? 0
                                                                               : 1;
    int lineStep = crtc_[crtc::kOffset] * 2;
    int scansPerRow = (crtc_[crtc::kMaximumScanLine] & crtc::kScanLinesLess1) + 1;
    int lineCompare = crtc_[crtc::kLineCompare] |
                      ((crtc_[crtc::kOverflow] & crtc::kLineCompareBit8) << 4) |
                      ((crtc_[crtc::kMaximumScanLine] & crtc::kLineCompareBit9) << 3);
    auto start = static_cast<uint16_t>((crtc_[crtc::kStartAddressHigh] << 8) |
                                       crtc_[crtc::kStartAddressLow]);
    // 256 colours: panning 0, 2, 4, 6 shifts by 0..3 pixels.
    unsigned panning = (attribute_[attribute::kHorizontalPanning] & attribute::kPanningMask) >> 1;
    int splitRow = -1;
    for (int row = 0; row < kFrameHeight; ++row) {
        int scanline = row * scansPerRow;
        auto counter = static_cast<uint16_t>(start + row * lineStep);
        unsigned pan = panning;
        if (scanline > lineCompare) {
            if (splitRow < 0) splitRow = row;
            counter = static_cast<uint16_t>((row - splitRow) * lineStep);
            if (attribute_[attribute::kModeControl] & attribute::kSplitNotPanned) pan = 0;
        }
        scanRow(&frame[static_cast<size_t>(row * kFrameWidth)], counter, pan, shift);
    }
}

VLD_UNTRACED void EmulatedVga::scanRow(uint8_t* out, uint16_t counter, unsigned pan,
                                       unsigned shift) const {
    if (shift == 0) {
        // Pixel n of the row is byte 4 counter + n, wrapping at the end of the memory.
        size_t from = (4 * size_t{counter} + pan) % memory_.size();
        size_t first = std::min<size_t>(kFrameWidth, memory_.size() - from);
        std::memcpy(out, &memory_[from], first);
        std::memcpy(out + first, memory_.data(), kFrameWidth - first);
        return;
    }
    // Four pixels in a row share one address, one from each plane.
    for (unsigned shifted = pan; shifted < pan + kFrameWidth; ++shifted) {
        auto address =
            static_cast<uint16_t>(static_cast<uint16_t>(counter + (shifted >> 2)) << shift);
        *out++ = memory_[4 * size_t{address} + (shifted & 3)];
    }
}

namespace {

// The first screen row that shows a picture row: 200 rows at 4:3 on 480, two or three each.
constexpr int firstScreenRow(int pictureRow) {
    return (pictureRow * kScreenHeight + EmulatedVga::kFrameHeight - 1) / EmulatedVga::kFrameHeight;
}

}  // namespace

VLD_UNTRACED void EmulatedVga::showFrame() {
    const Frame& was = frames_[static_cast<size_t>(shown_)];
    Frame& now = frames_[static_cast<size_t>(1 - shown_)];
    drawVisibleFrame(now);
    bool everything = framesShown_ == 0;
    Framebuffer& screen = machine_.screen();
    // Only the picture rows that changed are widened, each once, and only their changed columns;
    // the screen rows that repeat a picture row are copies. A frame like the last one draws
    // nothing, so the window then shows nothing anew.
    PixelRect drawn;
    for (int row = 0; row < kFrameHeight; ++row) {
        const uint8_t* source = &now[static_cast<size_t>(row * kFrameWidth)];
        const uint8_t* before = &was[static_cast<size_t>(row * kFrameWidth)];
        int left = 0, right = kFrameWidth - 1;
        if (!everything) {
            if (std::memcmp(source, before, kFrameWidth) == 0) continue;
            while (source[left] == before[left]) ++left;
            while (source[right] == before[right]) --right;
        }
        int top = firstScreenRow(row), bottom = firstScreenRow(row + 1) - 1;
        uint8_t* line = screen.row(top) + 2 * left;
        for (int x = left; x <= right; ++x)
            line[2 * (x - left)] = line[2 * (x - left) + 1] = source[x];
        size_t bytes = static_cast<size_t>(2 * (right - left + 1));
        for (int y = top + 1; y <= bottom; ++y) std::memcpy(screen.row(y) + 2 * left, line, bytes);
        drawn.include(2 * left, top, 2 * right + 1, bottom);
    }
    if (!drawn.empty()) {
        screen.touch(drawn.x1, drawn.y1, drawn.x2, drawn.y2);
        shown_ = 1 - shown_;
    }
    if (dacWritten_) {
        machine_.loadDac(dac_, 0, 256);
        dacWritten_ = false;
    }
    machine_.waitRetrace();
    ++framesShown_;
}

}  // namespace vld
