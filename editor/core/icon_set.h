#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/untraced.h"

namespace vld {

using ColourIndex = uint8_t;

inline constexpr ColourIndex kBackgroundColour = 24;
inline constexpr ColourIndex kGridColour = 236;
inline constexpr ColourIndex kBackgroundMarkColour = 248;  // the "B" on the background swatch
inline constexpr ColourIndex kCursorColour = 253;
inline constexpr ColourIndex kMarkerColour = 254;
inline constexpr ColourIndex kTransparentMark = 255;

inline constexpr int kIconCount = 10;
inline constexpr int kIconSize = 64;

// A text of fixed capacity: assigning a longer one keeps its first characters.
template <size_t Capacity>
class BoundedString {
  public:
    BoundedString() = default;
    BoundedString(std::string_view text) { assign(text); }  // NOLINT: reads like the record
    BoundedString& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void assign(std::string_view text) { text_ = std::string(text.substr(0, Capacity)); }
    const std::string& str() const { return text_; }
    size_t size() const { return text_.size(); }
    bool operator==(std::string_view other) const { return text_ == other; }
    static constexpr size_t capacity() { return Capacity; }

  private:
    std::string text_;
};

// 64 x 64 colour indices addressed [x][y] from 1, x-major: one column's pixels are contiguous.
// A pixel's place branches on nothing: where a fuzz build calls it, it stays untraced.
class PixelGrid {
  public:
    VLD_UNTRACED ColourIndex& at(int x, int y) { return cells_[(x - 1) * kIconSize + (y - 1)]; }
    VLD_UNTRACED ColourIndex at(int x, int y) const {
        return cells_[(x - 1) * kIconSize + (y - 1)];
    }
    void fill(ColourIndex colour) { cells_.fill(colour); }
    bool operator==(const PixelGrid&) const = default;
    std::array<ColourIndex, kIconSize * kIconSize>& bytes() { return cells_; }
    const std::array<ColourIndex, kIconSize * kIconSize>& bytes() const { return cells_; }

  private:
    std::array<ColourIndex, kIconSize * kIconSize> cells_{};
};

using UndoBuffer = PixelGrid;
using ClipBuffer = PixelGrid;
// The flood fill's mark map ("-", "!", "f") and free room for whole-icon operations.
using ScratchMap = PixelGrid;

// The characters a description holds.
inline constexpr size_t kDescriptionLength = 45;

// The document: ten icons with a label and a description each. Icons and labels are indexed
// from 1, like the icons on screen.
struct IconSet {
    std::array<PixelGrid, kIconCount> pictures{};
    std::array<BoundedString<7>, kIconCount> labelTexts{};
    std::array<BoundedString<kDescriptionLength>, kIconCount> descriptionTexts{};

    PixelGrid& icon(int number) { return pictures[number - 1]; }
    const PixelGrid& icon(int number) const { return pictures[number - 1]; }
    BoundedString<7>& label(int number) { return labelTexts[number - 1]; }
    BoundedString<kDescriptionLength>& description(int number) {
        return descriptionTexts[number - 1];
    }
};

// Which icon of the set receives the k-th picture of a ZVK reel file.
inline constexpr std::array<int, kIconCount> kZvkIconOrderValues = {5, 9, 10, 1, 7, 6, 3, 2, 4, 8};

}  // namespace vld
