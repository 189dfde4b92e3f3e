#pragma once

#include <string>

#include "editor/core/icon_set.h"
#include "editor/files/reel_sheet.h"

namespace vld {

// Where each icon lies in a sheet, as sprite tools write it beside a sheet: JSON with a
// "frames" list (each icon's name, number, description and rectangle in the sheet's pixels)
// and a "meta" object (the sheet's file, size, scale and layout).
std::string sheetData(const IconSet& icons, const std::string& name, const std::string& image,
                      const SheetLayout& layout, int scale);

}  // namespace vld
