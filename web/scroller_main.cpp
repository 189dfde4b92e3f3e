// The picture scroller in a browser tab, on the same web machine as the editor, 70 frames a
// second.

#include <emscripten.h>

#include <cstdlib>

#include "platform/data_files.h"
#include "platform/web_machine.h"
#include "scroller/scroll.h"

namespace {
EM_JS(void, vldEnded, (int code), { Module.vld.ended(code); });
}  // namespace

int main() {
    setenv("VELDAMOR_DATA_DIR", "/data", 1);
    static vld::WebMachine machine(70);
    static vld::EmulatedVga vga(machine, vld::VgaCard{});
    auto picture = vld::findDataFile(vld::kRibbonPictureFile);
    int code = vld::runScroller(vga, machine, picture.value_or(vld::kRibbonPictureFile));
    vldEnded(code);
    return code;
}
