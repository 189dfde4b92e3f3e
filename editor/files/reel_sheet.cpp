/*
 * Writes a sheet's layout as text and reads it back, refusing numbers out of range.
 */
#include "editor/files/reel_sheet.h"

#include <cstdio>

namespace vld {

std::string layoutText(const SheetLayout& layout) {
    return "columns " + std::to_string(layout.columns) + ", padding " +
           std::to_string(layout.padding);
}

std::optional<SheetLayout> layoutFromText(const std::string& text) {
    SheetLayout layout;
    int consumed = 0;
    // %n must reach the end of the text: "padding 200" stops after 20, one character short, and is
    // refused.
    if (std::sscanf(text.c_str(), "columns %2d, padding %2d%n", &layout.columns, &layout.padding,
                    &consumed) != 2 ||
        static_cast<size_t>(consumed) != text.size())
        return std::nullopt;
    if (layout.columns < 1 || layout.columns > kIconCount || layout.padding < 0 ||
        layout.padding > kLargestPadding)
        return std::nullopt;
    return layout;
}

}  // namespace vld
