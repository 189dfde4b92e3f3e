#include "editor/operations/icon_transforms.h"

#include <array>
#include <random>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/document/undo.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

namespace {

using Line = std::array<ColourIndex, kIconSize>;

PixelGrid& currentIcon(Editor& ed) {
    return ed.icons.icon(ed.state.currentIcon);
}

// The frame every operation here runs in: snapshot, the button, the change, then the board.
template <typename Change>
void changeWholeIcon(Editor& ed, const Rect& button, Change change) {
    takeUndoSnapshot(ed);
    pressButton(ed, button);
    change(currentIcon(ed));
    markModified(ed);
    redrawBoard(ed);
}

// Flips set every pixel from its mirror in a copy of the icon kept in the scratch map.
template <typename Mirror>
void flip(Editor& ed, const Rect& button, Mirror mirror) {
    changeWholeIcon(ed, button, [&](PixelGrid& icon) {
        ed.scratchMap.fill(0);
        ed.scratchMap = icon;
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x) {
                auto [fromX, fromY] = mirror(x, y);
                icon.at(x, y) = ed.scratchMap.at(fromX, fromY);
            }
        }
    });
}

}  // namespace

// Each shift saves the line that leaves, moves the rest one step in an order that reads every
// pixel before it is overwritten, and puts the saved line in at the opposite edge.
void shiftIconLeft(Editor& ed) {
    changeWholeIcon(ed, layout::kShiftLeftRightButton, [](PixelGrid& icon) {
        Line saved{};
        for (int y = 1; y <= kIconSize; ++y) saved[y - 1] = icon.at(1, y);
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 2; x <= kIconSize; ++x) icon.at(x - 1, y) = icon.at(x, y);
        }
        for (int y = 1; y <= kIconSize; ++y) icon.at(kIconSize, y) = saved[y - 1];
    });
}

void shiftIconRight(Editor& ed) {
    changeWholeIcon(ed, layout::kShiftLeftRightButton, [](PixelGrid& icon) {
        Line saved{};
        for (int y = 1; y <= kIconSize; ++y) saved[y - 1] = icon.at(kIconSize, y);
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = kIconSize - 1; x >= 1; --x) icon.at(x + 1, y) = icon.at(x, y);
        }
        for (int y = 1; y <= kIconSize; ++y) icon.at(1, y) = saved[y - 1];
    });
}

void shiftIconUp(Editor& ed) {
    changeWholeIcon(ed, layout::kShiftUpDownButton, [](PixelGrid& icon) {
        Line saved{};
        for (int x = 1; x <= kIconSize; ++x) saved[x - 1] = icon.at(x, 1);
        for (int y = 1; y < kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x) icon.at(x, y) = icon.at(x, y + 1);
        }
        for (int x = 1; x <= kIconSize; ++x) icon.at(x, kIconSize) = saved[x - 1];
    });
}

void shiftIconDown(Editor& ed) {
    changeWholeIcon(ed, layout::kShiftUpDownButton, [](PixelGrid& icon) {
        Line saved{};
        for (int x = 1; x <= kIconSize; ++x) saved[x - 1] = icon.at(x, kIconSize);
        for (int y = kIconSize; y >= 2; --y) {
            for (int x = 1; x <= kIconSize; ++x) icon.at(x, y) = icon.at(x, y - 1);
        }
        for (int x = 1; x <= kIconSize; ++x) icon.at(x, 1) = saved[x - 1];
    });
}

void flipIconTopBottom(Editor& ed) {
    flip(ed, layout::kFlipTopBottomButton, [](int x, int y) { return Cell{x, kIconSize + 1 - y}; });
}

void flipIconLeftRight(Editor& ed) {
    flip(ed, layout::kFlipLeftRightButton, [](int x, int y) { return Cell{kIconSize + 1 - x, y}; });
}

void rotateIcon(Editor& ed) {
    changeWholeIcon(ed, layout::kRotateButton, [&](PixelGrid& icon) {
        // The old pixels come from the preview, which stays as it was until the redraw; the
        // pointer is hidden so that its own image is never read.
        hidePointer(ed);
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x)
                icon.at(x, y) = ed.gfx.readPixel(previewX(y), previewY(kIconSize + 1 - x));
        }
        showPointer(ed);
    });
}

void sprayIcon(Editor& ed) {
    EditorState& state = ed.state;
    takeUndoSnapshot(ed);
    // The colour comes from the buttons of the click, before the button is let go.
    state.activeColour = ed.mouse.buttons == kLeftButton ? state.leftColour : state.rightColour;
    pressButton(ed, layout::kSprayButton);
    auto colour = static_cast<uint8_t>(state.activeColour);
    // The density is taken unsigned; 0 and 1 paint nothing.
    auto density = static_cast<uint16_t>(state.sprayDensity);
    std::uniform_int_distribution<uint32_t> draw(0, density == 0 ? 0 : density - 1u);
    PixelGrid& icon = currentIcon(ed);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) {
            if (draw(ed.random) == 1) icon.at(x, y) = colour;
        }
    }
    redrawBoard(ed);
    markModified(ed);
}

}  // namespace vld
