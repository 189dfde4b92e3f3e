/*
 * Reads a reel file of ten icons into raw blocks, then enlarges them into a fresh icon set.
 * decodeZvkFile joins the two steps and returns the set or a refusal, without touching the editor;
 * the shared importIcons is handed it through the record from zvkImport.
 */
#include "editor/files/zvk_import.h"

#include <array>
#include <string>

#include "editor/core/layout.h"
#include "editor/files/text_reader.h"
#include "platform/untraced.h"

namespace vld {

bool readZvkFile(TextReader& file, ZvkContents& contents) {
    // The text read stops before the CR, so the whole first line must be these 16 characters; a
    // longer line fails too.
    if (file.readText(69) != ".Reel data file.") return false;
    file.readByte();  // the header's line end
    file.readByte();
    file.readText(15);  // the name field
    file.readByte();
    // With a full 15-byte name the blocks start at offset 16 + 2 + 15 + 1 = 34, 256 bytes to an
    // icon, row by row.
    for (auto& icon : contents.blocks) {
        for (uint8_t& block : icon) block = file.readByte();
    }
    contents.trailerOk = file.readText(4) == "Redu";
    file.skipLine();
    return true;
}

// Only moves bytes, whatever they are: a fuzz build leaves its loops untraced.
VLD_UNTRACED void placeZvkIcons(const ZvkContents& contents,
                                const std::array<int, kIconCount>& order, IconSet& into) {
    for (int fileIcon = 0; fileIcon < kIconCount; ++fileIcon) {
        PixelGrid& icon = into.icon(order[static_cast<size_t>(fileIcon)]);
        for (int row = 0; row < kBlocksAcross; ++row) {
            for (int column = 0; column < kBlocksAcross; ++column) {
                // The cast wraps modulo 256: block 174 gives 24, block 0 gives 106.
                auto colour = static_cast<uint8_t>(
                    contents.blocks[static_cast<size_t>(fileIcon)]
                                   [static_cast<size_t>(row * kBlocksAcross + column)] -
                    150);
                // Pixels count from 1: row 0 covers y 1 to 4, row 15 covers 61 to 64.
                for (int y = 4 * row + 1; y <= 4 * row + 4; ++y) {
                    for (int x = 4 * column + 1; x <= 4 * column + 4; ++x) icon.at(x, y) = colour;
                }
            }
        }
    }
}

DecodedIcons decodeZvkFile(const std::filesystem::path& path) {
    TextReader file;
    if (!file.open(path)) throw IoError(path.string() + ": cannot be opened");
    ZvkContents contents;
    if (!readZvkFile(file, contents)) return {.refused = "Bad file !"};
    // A new set lays its icons in the order the reel file's writer used.
    IconSet set;
    placeZvkIcons(contents, kZvkIconOrderValues, set);
    // A wrong trailer only adds a warning; the set is still delivered.
    return {.set = set.pictures, .warning = contents.trailerOk ? "" : "EOF bad !"};
}

const IconImport& zvkImport() {
    static constexpr IconImport kZvk{layout::kZvkButton,         true,          ".ZVK:", ".zvk",
                                     &EditorState::zvkDirectory, decodeZvkFile, "Ok."};
    return kZvk;
}

void importZvkFile(Editor& ed) {
    importIcons(ed, zvkImport());
}

}  // namespace vld
