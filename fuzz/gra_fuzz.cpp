// The scroller's picture loader and row decoder, every row of a loaded picture decoded.
#include <cstdio>

#include "platform/scripted_machine.h"
#include "scroller/gra_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    static vld::ScriptedMachine machine;
    vld::EmulatedVga vga(machine, vld::VgaCard{});
    vld::PictureInfo info;
    if (vld::loadPicture(vga, file, info) == vld::kPictureLoaded) {
        size_t position = 0;
        for (int row = 0; row <= info.lastRow && row < 4096; ++row)
            position = vld::decodeRow(info, position);
    }
    std::fclose(file);
    return 0;
}
