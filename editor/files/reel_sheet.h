#pragma once

#include <optional>
#include <string>

#include "editor/core/icon_set.h"

namespace vld {

// How the ten icons of a set lie in one picture: in rows of `columns`, left to right and top
// to bottom, with `padding` pixels of the background between neighbours, all at the icons'
// own size (a picture made larger by whole steps scales the padding along). Ten columns is
// one row; one column is the strip the reels are drawn from.
struct SheetLayout {
    int columns = kIconCount;
    int padding = 0;

    constexpr int rows() const { return (kIconCount + columns - 1) / columns; }
    constexpr int width() const { return columns * kIconSize + (columns - 1) * padding; }
    constexpr int height() const { return rows() * kIconSize + (rows() - 1) * padding; }
    // Where icon 1..10 starts, from 0 at the sheet's top left.
    constexpr int left(int icon) const { return (icon - 1) % columns * (kIconSize + padding); }
    constexpr int top(int icon) const { return (icon - 1) / columns * (kIconSize + padding); }
};

inline constexpr int kLargestPadding = 16;

// The text chunk keyword under which a sheet keeps its layout, so that it imports back as it
// was laid out, and the text itself: "columns 5, padding 2".
inline constexpr char kLayoutKeyword[] = "Layout";
std::string layoutText(const SheetLayout& layout);
// The layout a text gives; nothing when it is not one (numbers out of range included).
std::optional<SheetLayout> layoutFromText(const std::string& text);

}  // namespace vld
