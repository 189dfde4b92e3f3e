#include "editor/document/reel_preview.h"

#include <algorithm>

#include "editor/core/editor.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/screen/palette_effects.h"
#include "platform/key_codes.h"

namespace vld {

namespace {

constexpr int kLeft = kReelPreviewArea.x1, kTop = kReelPreviewArea.y1;

// A click (held until it is let go) or a key (both codes of an extended one) ends the show.
// The key is the preview's alone: it is not left as the last key for the commands after it.
bool userEnded(Editor& ed) {
    if (ed.mouse.buttons != 0) {
        waitForRelease(ed);
        return true;
    }
    if (!ed.machine.keyWaiting()) return false;
    if (ed.machine.readKey() == kExtendedKey) ed.machine.readKey();
    return true;
}

}  // namespace

void showReelPreview(Editor& ed, const ReelStops& stops) {
    const SpinPlan plan = planSpin(stops);
    const int right = kReelPreviewArea.x2, bottom = kReelPreviewArea.y2;
    hidePointer(ed);
    ImageBuffer under(imageSize(kLeft, kTop, right, bottom));
    ed.gfx.grabImage(kLeft, kTop, right, bottom, under);

    const IndexedPicture strip = reelStrip(ed.icons, 1);
    Framebuffer& screen = ed.machine.screen();
    const PictureTarget onScreen{screen.row(kTop) + kLeft, kScreenWidth};
    drawReelWindow(kReelPreviewScale, onScreen);
    const uint64_t start_ms = ed.machine.now_ms();
    bool resting = false;
    do {
        if (!resting) {
            double time_ms = static_cast<double>(ed.machine.now_ms() - start_ms);
            resting = time_ms >= plan.duration_ms;
            // Straight onto the screen: the window is given only what differs from the frame
            // before.
            drawReels(strip, plan, time_ms, kReelPreviewScale, onScreen);
            screen.touch(kLeft, kTop, right, bottom);
            // A frame at every retrace while they move; at rest the poll below sleeps.
            if (!resting) waitRetrace(ed);
        }
        pollMouse(ed);
    } while (!userEnded(ed));

    ed.gfx.pasteImage(kLeft, kTop, under);
    showPointer(ed);
}

void previewReelsAtRandom(Editor& ed) {
    showReelPreview(ed, randomStops(ed.reelRandom));
}

void previewReelsOnCurrentIcon(Editor& ed) {
    int icon = ed.state.currentIcon;
    showReelPreview(ed, {icon, icon, icon});
}

}  // namespace vld
