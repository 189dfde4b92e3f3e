// The screen picture decoder and its palette, onto the screen of a real editor.
#include "editor/screen/screen_picture.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::Editor& ed = vld::fuzz::editor().ed;
    if (!ed.picture.file.openMemory(vld::fuzz::input(data, size))) return 0;
    try {
        vld::startScreenPicture(ed);
        vld::loadPicturePalette(ed);
        vld::drawScreenPicture(ed);
    } catch (const vld::IoError&) {
        // A picture too short for its header or palette is refused: that is the answer.
    }
    vld::closeScreenPicture(ed);
    return 0;
}
