#include "fuzz/fuzz_support.h"

#include "editor/document/document.h"
#include "editor/screen/graphics_kernel.h"

namespace vld::fuzz {

FuzzEditor::FuzzEditor() {
    ed.gfx.openGraphics();  // finds VISTERA.002 beside the build, for the font
    resetIconSet(ed);
}

FuzzEditor& editor() {
    static FuzzEditor shared;
    return shared;
}

}  // namespace vld::fuzz
