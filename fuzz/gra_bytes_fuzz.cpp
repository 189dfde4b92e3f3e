// The scroller's picture decoder on bytes alone: the header and palette read, then every row
// decoded as the scroll would, and no row may read past the coded data or leave its length.
#include <cstdio>

#include "platform/scripted_machine.h"
#include "scroller/gra_picture.h"
#include "scroller/scroll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    static vld::ScriptedMachine machine;
    static vld::EmulatedVga vga(machine, vld::VgaCard{});
    vld::PictureInfo info;
    if (vld::loadPicture(vga, file, info) == vld::kPictureLoaded && vld::pictureCanPass(info)) {
        size_t position = 0;
        for (int row = 0; row <= info.lastRow; ++row) {
            position = vld::decodeRow(info, position);
            if (position > info.data.size() ||
                info.rowBuffer.size() != static_cast<size_t>(info.rowLength))
                __builtin_trap();
        }
    }
    std::fclose(file);
    return 0;
}
