/*
 * Turns a tool's name into the current tool: the name is compared with the rows of a small
 * constant table in turn, and the first match sets the code and then shows the message. The
 * comparison is exact, so "Draw" does not find "draw".
 */
#include "editor/tools/select_tool.h"

#include <array>

#include "editor/core/editor.h"
#include "editor/screen/message_panel.h"

namespace vld {

namespace {

struct ToolName {
    std::string_view name;
    ToolCode code;
    std::string_view message;
};

constexpr std::array<ToolName, 7> kTools = {{
    {"draw", ToolCode::Draw, "Draw."},
    {"line", ToolCode::Line, "Line."},
    {"box", ToolCode::Box, "Box."},
    {"block", ToolCode::Block, "Block."},
    {"circle", ToolCode::Circle, "Circle."},
    {"whole", ToolCode::Whole, "Whole."},
    {"fill", ToolCode::Fill, "Fill."},
}};

}  // namespace

void selectTool(Editor& ed, std::string_view name) {
    for (const ToolName& tool : kTools) {
        if (tool.name != name) continue;
        ed.state.currentTool = tool.code;
        showMessage(ed, false, 9, tool.message);
        return;
    }
}

}  // namespace vld
