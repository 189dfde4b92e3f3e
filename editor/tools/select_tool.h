#pragma once

#include <string_view>

namespace vld {

struct Editor;

// Makes the named tool ("draw", "line", "box", "block", "circle", "whole", "fill") current and
// names it in the panel; any other name changes nothing.
void selectTool(Editor& ed, std::string_view name);

}  // namespace vld
