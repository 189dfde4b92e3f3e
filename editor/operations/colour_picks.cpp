#include "editor/operations/colour_picks.h"

#include <string>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/palette_panel.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

namespace {

constexpr uint8_t kFirstColourNotOffered = 224;

// Polls until exactly one button is down off the paging button; presses on it turn a page.
void waitForOneButtonOffThePagingButton(Editor& ed) {
    for (;;) {
        do {
            pollMouse(ed);
        } while (ed.mouse.buttons != kLeftButton && ed.mouse.buttons != kRightButton);
        if (!pointerInside(ed, layout::kPalettePageButton)) return;
        pagePalette(ed);
    }
}

}  // namespace

std::optional<uint8_t> pickFromPalettePanel(Editor& ed) {
    waitForOneButtonOffThePagingButton(ed);
    if (!pointerInside(ed, layout::kPalettePanel)) return std::nullopt;
    hidePointer(ed);
    uint8_t pixel = ed.gfx.readPixel(ed.mouse.x, ed.mouse.y);
    ed.state.activeColour = colourOfPick(pixel);
    if (pixel == kGridColour) return std::nullopt;
    return static_cast<uint8_t>(ed.state.activeColour);
}

uint8_t pickFromAnywhere(Editor& ed) {
    for (;;) {
        waitForOneButtonOffThePagingButton(ed);
        hidePointer(ed);
        uint8_t pixel = colourOfPick(ed.gfx.readPixel(ed.mouse.x, ed.mouse.y));
        showPointer(ed);
        // Holding the button and moving picks the first acceptable colour passed over.
        if (pixel < kFirstColourNotOffered) return pixel;
    }
}

void showColourSwatch(Editor& ed, uint8_t colour) {
    showMessage(ed, Scroll::Up, colour, std::string(12, ' ') + '\xDB');
}

}  // namespace vld
