#pragma once

// What the scroller's fuzz targets share: a card on the scripted machine, made once, and the
// fuzzer's bytes loaded on it as a picture file.

#include <cstdint>
#include <cstdio>

#include "platform/scripted_machine.h"
#include "scroller/gra_picture.h"
#include "scroller/scroll.h"

namespace vld::fuzz {

struct PictureCard {
    ScriptedMachine machine;
    EmulatedVga vga{machine, VgaCard{}};
};

inline PictureCard& pictureCard() {
    static PictureCard card;
    return card;
}

// True when the bytes load as a picture the scroll can show.
inline bool loadPassablePicture(const uint8_t* data, size_t size, PictureInfo& info) {
    if (size == 0) return false;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return false;
    bool passable =
        loadPicture(pictureCard().vga, file, info) == kPictureLoaded && pictureCanPass(info);
    std::fclose(file);
    return passable;
}

}  // namespace vld::fuzz
