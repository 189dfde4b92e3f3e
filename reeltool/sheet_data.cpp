/*
 * Builds the JSON text by hand, one entry per icon and then the sheet's own facts. The layout
 * counts in unscaled pixels, so positions, sizes and padding are multiplied by the scale here,
 * while the column count is not. Free text goes through jsonString so that it cannot break the
 * syntax.
 */
#include "reeltool/sheet_data.h"

#include <cstdio>

#include "editor/files/reel_png.h"
#include "platform/cp437.h"
#include "reeltool/json_text.h"

namespace vld {

namespace {

// The sheet test scans this exact spacing and key order.
std::string rectangle(int x, int y, int w, int h) {
    return "{\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           ", \"w\": " + std::to_string(w) + ", \"h\": " + std::to_string(h) + "}";
}

}  // namespace

std::string sheetData(const IconSet& icons, const std::string& name, const std::string& image,
                      const SheetLayout& layout, int scale) {
    std::string json = "{\"frames\": [\n";
    int side = kIconSize * scale;
    for (int icon = 1; icon <= kIconCount; ++icon) {
        char number[8];
        std::snprintf(number, sizeof number, "-%02d", icon);
        // Icons count from 1 but descriptionTexts from 0. Padding comes off while the text is
        // still CP437, then it becomes UTF-8 and last a JSON string. The final entry gets no
        // comma, as JSON allows none there.
        json += "  {\"filename\": " + jsonString(name + number) +
                ", \"icon\": " + std::to_string(icon) + ", \"description\": " +
                jsonString(cp437ToUtf8(withoutPadding(icons.descriptionTexts[icon - 1].str()))) +
                ", \"frame\": " +
                rectangle(layout.left(icon) * scale, layout.top(icon) * scale, side, side) + "}" +
                (icon < kIconCount ? ",\n" : "\n");
    }
    json += "],\n\"meta\": {\"app\": \"vldreel\", \"image\": " + jsonString(image) +
            ", \"size\": {\"w\": " + std::to_string(layout.width() * scale) +
            ", \"h\": " + std::to_string(layout.height() * scale) +
            "}, \"scale\": " + std::to_string(scale) +
            ", \"columns\": " + std::to_string(layout.columns) +
            ", \"padding\": " + std::to_string(layout.padding * scale) + "}}\n";
    return json;
}

}  // namespace vld
