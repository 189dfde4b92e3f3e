// A set that came in a link: checked as a whole reel data file before the page offers it as a
// file of the folder, and named from its first description.

#include <emscripten.h>

#include <string>

#include "editor/core/icon_set.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/text_reader.h"
#include "platform/cp437.h"

namespace {

std::string answer;
// Where the page puts the bytes of a link.
constexpr const char* kSharedPath = "/tmp/shared.rdf";

}  // namespace

// The first description (in UTF-8, trimmed; a space when it has none) of the set the page has
// put in /tmp/shared.rdf, or an empty string when that is not a reel data file (the page has
// checked its size).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vldSharedSetName() {
    answer.clear();
    vld::IconSet set;
    vld::TextReader file;
    bool trailerOk = false;
    if (!file.open(kSharedPath) || !vld::readReelDataFile(file, set, trailerOk) || !trailerOk)
        return "";
    answer = vld::cp437ToUtf8(set.description(1).str());
    size_t end = answer.find_last_not_of(' ');
    answer.erase(end == std::string::npos ? 0 : end + 1);
    if (answer.empty()) answer = " ";  // a set without a description is still a set
    return answer.c_str();
}
