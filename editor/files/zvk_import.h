#pragma once

#include <array>
#include <cstdint>

#include "editor/core/icon_set.h"
#include "editor/files/icon_import.h"

namespace vld {

struct Editor;
class TextReader;

inline constexpr int kBlocksAcross = 16;
using BlockIcons = std::array<std::array<uint8_t, kBlocksAcross * kBlocksAcross>, kIconCount>;

struct ZvkContents {
    BlockIcons blocks{};
    bool trailerOk = false;
};

// The whole file is read before anything changes, so that a failing read leaves the set as it
// was. False when the header is not a ZVK reel file's.
bool readZvkFile(TextReader& file, ZvkContents& contents);

// Lays the ten block icons of a ZVK file into the set, the k-th into icon order[k]: each block
// a 4 x 4 square, its colour the block byte - 150.
void placeZvkIcons(const ZvkContents& contents, const std::array<int, kIconCount>& order,
                   IconSet& into);

// The ten icons of a ZVK reel file in set order, or why it is not taken.
DecodedIcons decodeZvkFile(const std::filesystem::path& path);

// Replaces the whole set with the ten 16 x 16-block icons of a ZVK reel file
// (zvkDirectory + NAME.zvk): each block a 4 x 4 square, its colour the block byte - 150.
void importZvkFile(Editor& ed);
// The ZVK format as importIcons takes it.
const IconImport& zvkImport();

}  // namespace vld
