#pragma once

// What the tests of vldreel share: a run of the tool with its output caught, and the editor's
// colours as a PNG palette holds them.

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "editor/files/reel_data_file.h"
#include "editor/files/reel_png.h"
#include "editor/files/text_reader.h"
#include "editor/screen/screen_picture.h"
#include "platform/data_files.h"
#include "reeltool/reel_tool.h"
#include "tests/test_support.h"

namespace vld::test {

struct ToolRun {
    int code = 0;
    std::string out, err;
};

inline ToolRun vldreel(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    int code = runReelTool(arguments, out, err);
    return {code, out.str(), err.str()};
}

inline Palette8 editorColours() {
    std::vector<uint8_t> picture = readFile(dataDirectory() / kEditorScreenFile);
    return shownColours(pictureDac(std::span<const uint8_t, 768>(picture.end() - 768, 768)));
}

// How many pixels an import said were not matched exactly; 0 when it said nothing of it.
inline int inexactTold(const std::string& out) {
    size_t at = out.find(" not matched exactly");
    if (at == std::string::npos) return 0;
    size_t line = out.rfind('\n', at);
    return std::atoi(out.c_str() + (line == std::string::npos ? 0 : line + 1));
}

// ImageMagick's "rgb(r,g,b)" of a colour.
inline std::string magickColour(const Rgb8& c) {
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue) + ")";
}

// Whether ImageMagick's convert and identify, which read the tool's pictures back, are here.
inline bool haveImageMagick() {
    return std::system("command -v identify >/dev/null 2>&1 && command -v convert >/dev/null") == 0;
}

// The set a reel data file holds; an empty one when it cannot be read.
inline IconSet readReelSet(const std::string& path) {
    TextReader reader;
    IconSet set;
    bool trailer = false;
    if (!reader.open(path) || !readReelDataFile(reader, set, trailer)) return IconSet{};
    return set;
}

}  // namespace vld::test
