#include "editor/files/pcx_import.h"

#include <algorithm>
#include <array>
#include <string>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/files/file_lists.h"
#include "editor/files/file_prompt.h"
#include "editor/screen/message_panel.h"
#include "platform/block_reader.h"
#include "platform/byte_file.h"

namespace vld {

namespace {

constexpr size_t kHeaderSize = 128;

uint8_t colourOf(uint8_t value) {
    return value >= 224 ? kBackgroundColour : value;
}

// One plane of 8 bits a pixel is the only layout whose codes are colour indices; grey and
// true-colour pictures (three planes) would come in scrambled.
bool isOnePlaneOf8Bits(const std::array<uint8_t, kHeaderSize>& header) {
    return header[3] == 8 && header[65] == 1;
}

bool windowIs64By64(const std::array<uint8_t, kHeaderSize>& header) {
    auto word = [&](size_t at) {
        return static_cast<uint16_t>(header[at] | (header[at + 1] << 8));
    };
    return static_cast<uint16_t>(word(8) - word(4)) == 63 &&
           static_cast<uint16_t>(word(10) - word(6)) == 63;
}

}  // namespace

void decodePcxIcon(Editor& ed, ByteFile& file) {
    markModified(ed);
    // When the file ends early the picture comes in as background from there on.
    BlockReader codes(file);
    const Rect& preview = layout::kPreview;
    for (int row = 0; row < kIconSize; ++row) {
        int column = 0;
        while (column < kIconSize) {
            std::optional<uint8_t> code = codes.next();
            std::optional<uint8_t> value = code;
            int count = 1;
            if (code && *code >= 192) {
                count = *code & 63;
                value = codes.next();
            }
            if (!value) {
                ed.gfx.setSolidFill(kBackgroundColour);
                ed.gfx.fillBar(preview.x1 + column, preview.y1 + row, preview.x2, preview.y1 + row);
                ed.gfx.fillBar(preview.x1, preview.y1 + row + 1, preview.x2, preview.y2);
                return;
            }
            // A run never continues into the next row; one of length 0 draws nothing.
            int end = std::min(column + count, kIconSize);
            if (end > column) {
                ed.gfx.setDrawColour(colourOf(*value));
                ed.gfx.plotLine(preview.x1 + column, preview.y1 + row, preview.x1 + end - 1,
                                preview.y1 + row);
            }
            column += count;
        }
    }
}

std::optional<std::string_view> decodePcxFile(Editor& ed, ByteFile& file) {
    std::array<uint8_t, kHeaderSize> header{};
    // Shorter than its header, or not one plane of 8 bits.
    if (file.read(header) != kHeaderSize || !isOnePlaneOf8Bits(header)) return "Bad file !";
    if (!windowIs64By64(header)) return "Size<>64x64.";
    showMessage(ed, false, 11, "Importing...");
    hidePointer(ed);
    decodePcxIcon(ed, file);
    return std::nullopt;
}

void importPcxFile(Editor& ed) {
    pressButton(ed, layout::kPcxButton);
    std::optional<std::string> name = askFileName(ed, 10, ".PCX:");
    if (!name) return;
    std::optional<std::filesystem::path> path =
        findFile(ed.state.pcxDirectory.str(), *name, ".pcx");
    ByteFile file;
    if (!path || !file.open(*path)) {
        showMessage(ed, false, 12, "Open error !");
        return;
    }
    try {
        if (std::optional<std::string_view> refused = decodePcxFile(ed, file)) {
            showMessage(ed, false, 12, *refused);
            return;
        }
    } catch (const IoError&) {
        // A failing read leaves the icon as it was: the preview shows it again.
        const PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x)
                ed.gfx.plotPixel(previewX(x), previewY(y), icon.at(x, y));
        }
        showPointer(ed);
        showMessage(ed, false, 12, "Open error !");
        return;
    }
    file.close();
    PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) {
            uint8_t colour = ed.gfx.readPixel(previewX(x), previewY(y));
            icon.at(x, y) = colour;
            paintBoardCell(ed, x, y, colour);
        }
    }
    showPointer(ed);
    showMessage(ed, false, 8, "OK.");
    markModified(ed);
}

}  // namespace vld
