// The scroller's picture loader and its scroll loop: a loaded picture is scrolled on the
// scripted machine for a few frames, until a key the script types after them.
#include <cstdio>

#include "platform/scripted_machine.h"
#include "scroller/gra_picture.h"
#include "scroller/scroll.h"

namespace {
constexpr int kFrames = 6;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    static vld::ScriptedMachine machine;
    static vld::EmulatedVga vga(machine, vld::VgaCard{});
    vld::PictureInfo info;
    if (vld::loadPicture(vga, file, info) == vld::kPictureLoaded && vld::pictureCanPass(info)) {
        vld::ModeXState state;
        if (vld::setModeX(vga, state, 328, 200, 200) != 0) __builtin_trap();
        for (int frame = 0; frame < kFrames; ++frame) machine.idle();
        machine.type("q");
        vld::scrollPicture(vga, machine, state, info);
        while (machine.keyWaiting()) machine.readKey();  // the script is used up for the next
    }
    std::fclose(file);
    return 0;
}
