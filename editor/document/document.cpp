#include "editor/document/document.h"

#include <string>

#include "editor/shell/editor.h"

namespace vld {

void resetIconSet(Editor& ed) {
    for (int icon = 1; icon <= kIconCount; ++icon)
        ed.icons.label(icon) = "Icon " + std::to_string(icon);
    ed.animation.blinkCounter = 100;
    ed.animation.blinkRising = false;
    ed.animation.pulseCounter = 100;
    ed.animation.pulseRising = true;
    pulseMarker(ed);
    ed.zvkIconOrder = kZvkIconOrderValues;
    for (int icon = 1; icon <= kIconCount; ++icon) {
        ed.icons.description(icon) = "";
        ed.icons.icon(icon).fill(kBackgroundColour);
    }
    ed.clipBuffer.fill(kBackgroundColour);
}

void markModified(Editor& ed) {
    ed.state.saved = false;
}

Cell cellAtPointer(int pointerX, int pointerY) {
    return {static_cast<int>(static_cast<unsigned>(pointerX + 2) / 7),
            static_cast<int>(static_cast<unsigned>(pointerY + 2) / 7)};
}

}  // namespace vld
