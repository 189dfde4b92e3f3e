// The scroller's picture loader and its scroll loop: a loaded picture is scrolled on the
// scripted machine for a few frames, until a key the script types after them.
#include "fuzz/gra_input.h"

namespace {
constexpr int kFrames = 6;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::PictureInfo info;
    if (!vld::fuzz::loadPassablePicture(data, size, info)) return 0;
    auto& [machine, vga] = vld::fuzz::pictureCard();
    vld::ModeXState state;
    if (vld::setModeX(vga, state, 328, 200, 200) != 0) __builtin_trap();
    for (int frame = 0; frame < kFrames; ++frame) machine.idle();
    machine.type("q");
    vld::scrollPicture(vga, machine, state, info);
    while (machine.keyWaiting()) machine.readKey();  // the script is used up for the next
    return 0;
}
