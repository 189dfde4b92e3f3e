#pragma once

#include <string>
#include <vector>

#include "editor/core/icon_set.h"
#include "editor/files/png_image.h"
#include "editor/files/reel_sheet.h"
#include "editor/files/safe_write.h"
#include "platform/machine.h"

namespace vld {

// The text chunk keyword that carries an icon's description; in a sheet, icon N's is under
// "Description N".
inline constexpr char kDescriptionKeyword[] = "Description";
std::string sheetDescriptionKeyword(int icon);
inline constexpr int kSheetWidth = kIconCount * kIconSize;  // the ten icons in one row
inline constexpr int kLargestExportScale = 16;

// The colours the editor shows for its DAC entries, in 8 bits each as a PNG stores them.
Palette8 shownColours(const DacTable& dac);

// A description without the spaces a reel file pads it with.
std::string withoutPadding(std::string description);

// A description from a PNG text (UTF-8) in the editor's characters (code page 437), as long as
// a description holds and no longer: a character the editor has not becomes "?" and is counted
// in `unmapped`; the PC's glyphs of bytes 1..31 (as export writes them) become those bytes.
std::string descriptionFromUtf8(const std::string& utf8, int& unmapped);

// The ten icons in one PNG as the layout lays them out (the cells and padding between them
// in the background colour), scaled by whole steps, with its layout and the ten descriptions
// as text chunks; the palette entry `transparent`, when given, is marked transparent.
std::optional<std::vector<uint8_t>> sheetPng(const IconSet& icons, const Palette8& palette,
                                             int scale, const SheetLayout& layout,
                                             std::optional<uint8_t> transparent = std::nullopt);

// The PNGs of a set, 8-bit indexed through the palette and scaled by whole steps (1..16):
// NAME-01.png ... NAME-10.png, each with its description as a text chunk (empty ones too),
// and NAME-sheet.png, the ten in reel order laid out as asked (one row unless told
// otherwise). With transparentBackground the background colour 24 is marked transparent.
std::vector<NamedFile> reelSetPngs(const IconSet& icons, const Palette8& palette,
                                   const std::string& name, int scale,
                                   bool transparentBackground = false,
                                   const SheetLayout& layout = {});

}  // namespace vld
