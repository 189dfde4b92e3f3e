// PNG files from disk made into files the editor opens, by vldreel's own import: a sheet of ten
// icons becomes a reel file, one icon a 64 x 64 PCX picture for the PCX import.

#include <emscripten.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "assets/palettes.h"
#include "assets/sample_files.h"
#include "editor/files/pcx_import.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/safe_write.h"
#include "editor/files/text_reader.h"
#include "editor/files/zvk_import.h"
#include "reeltool/reel_tool.h"
#include "reeltool/tool_files.h"

namespace {

std::string messages;

int runTool(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    int code = vld::runReelTool(arguments, out, err);
    messages = out.str() + err.str();
    return code;
}

}  // namespace

// The largest file the page takes from disk, as vldreel reads no larger one.
extern "C" EMSCRIPTEN_KEEPALIVE size_t vldLargestInput() {
    return vld::kLargestInput;
}

// What the editor would say when it opened the reel file, ZVK file or PCX picture at `path`
// ("Open error!", "Bad file !", "Size<>64x64."), empty when it would take it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vldRefusal(const char* path) {
    static std::string said;
    std::string extension = std::filesystem::path(path).extension().string();
    try {
        if (extension == ".pcx" || extension == ".zvk") {
            said = extension == ".pcx" ? vld::decodePcxFile(path).refused
                                       : vld::decodeZvkFile(path).refused;
            return said.c_str();
        }
        vld::TextReader text;
        vld::IconSet set;
        bool trailerOk = false;
        return text.open(path) && vld::readReelDataFile(text, set, trailerOk) ? "" : "Open error!";
    } catch (const vld::IoError&) {
        return extension == ".rdf" ? "Open error!" : "Open error !";
    }
}

// What the last import said, for the page's status line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vldImportMessages() {
    return messages.c_str();
}

// The sheet `png` as the reel file `reel` (which must not exist yet). 0 when done.
extern "C" EMSCRIPTEN_KEEPALIVE int vldImportSheet(const char* png, const char* reel) {
    return runTool({"import", reel, png});
}

// The icon `png` as the PCX picture `pcx`: imported into the first icon of an empty set, which
// then goes out as PCX in the editor's colours. 0 when done.
extern "C" EMSCRIPTEN_KEEPALIVE int vldImportIcon(const char* png, const char* pcx) {
    vld::IconSet set;
    for (vld::PixelGrid& icon : set.pictures) icon.fill(vld::kBackgroundColour);
    const std::string scratch = std::string(pcx) + ".rdf";
    if (!vld::replaceFile(scratch, vld::encodeReelDataFile(set))) {
        messages = "the icon cannot be converted here";
        return 1;
    }
    int code = runTool({"import", scratch, "--icon", "1", png});
    vld::TextReader file;
    bool trailerOk = false;
    if (code == 0 && file.open(scratch) && vld::readReelDataFile(file, set, trailerOk)) {
        if (!vld::createNewFile(pcx, vld::encodePcxPicture(set.icon(1), vld::editorPalette())))
            code = 1;
    }
    std::error_code ignored;
    std::filesystem::remove(scratch, ignored);
    return code;
}
