// The scroller's picture decoder on bytes alone: the header and palette read, then every row
// decoded as the scroll would, and no row may read past the coded data or leave its length.
#include "fuzz/gra_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::PictureInfo info;
    if (!vld::fuzz::loadPassablePicture(data, size, info)) return 0;
    size_t position = 0;
    for (int row = 0; row <= info.lastRow; ++row) {
        position = vld::decodeRow(info, position);
        if (position > info.data.size() ||
            info.rowBuffer.size() != static_cast<size_t>(info.rowLength))
            __builtin_trap();
    }
    return 0;
}
