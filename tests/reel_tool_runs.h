#pragma once

// What the tests of vldreel share: a run of the tool with its output caught, and the editor's
// colours as a PNG palette holds them.

#include <sstream>
#include <string>
#include <vector>

#include "editor/files/reel_png.h"
#include "editor/screen/screen_picture.h"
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
    std::vector<uint8_t> picture = readFile(dataDirectory() / "vld.002");
    return shownColours(pictureDac(std::span<const uint8_t, 768>(picture.end() - 768, 768)));
}

}  // namespace vld::test
