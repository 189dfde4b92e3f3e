#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/tools/flood_fill.h"
#include "editor/tools/freehand.h"
#include "editor/tools/shapes.h"

namespace vld {

// One drawing tool, everything the rest of the editor knows of it: the command table's board
// and button entries, the shortcut keys, the F1 lines and --help are made from these rows.
struct ToolRow {
    ToolCode code;
    Rect button;                    // its button right of the board
    uint8_t key;                    // on the editor screen, presses the button
    std::string_view message;       // in the panel when it is chosen
    std::string_view what;          // what it draws, in the README's and the man page's words
    void (*boardCommand)(Editor&);  // a press on the board while it is current
    // Its pointer over the board; the arrow stays where there is none.
    const PointerShape Editor::*boardPointer = nullptr;
};

inline constexpr std::array kTools = {
    ToolRow{ToolCode::Draw, layout::kDrawTool, '1', "Draw.", "freehand", paintFreehand},
    ToolRow{ToolCode::Line, layout::kLineTool, '2', "Line.", "line", drawLine},
    ToolRow{ToolCode::Box, layout::kBoxTool, '3', "Box.", "box", drawBox},
    ToolRow{ToolCode::Block, layout::kBlockTool, '4', "Block.", "block", drawBlock},
    ToolRow{ToolCode::Circle, layout::kCircleTool, '5', "Circle.", "circle", drawCircle},
    ToolRow{ToolCode::Whole, layout::kWholeTool, '6', "Whole.", "disc", drawWhole},
    ToolRow{ToolCode::Fill, layout::kFillTool, '7', "Fill.", "flood fill", fillRegion,
            &Editor::paintPotShape},
};

constexpr bool toolsInCodeOrder() {
    for (size_t at = 0; at < kTools.size(); ++at) {
        if (static_cast<size_t>(kTools[at].code) != at) return false;
    }
    return true;
}
static_assert(toolsInCodeOrder(), "a tool's row is found by its code");

inline const ToolRow& toolRow(ToolCode code) {
    return kTools[static_cast<size_t>(code)];
}

// The tools' keys as a range, "1..7".
std::string toolKeys();

// Makes the tool current and names it in the panel.
void selectTool(Editor& ed, ToolCode code);

}  // namespace vld
