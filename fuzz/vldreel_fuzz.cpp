// vldreel's own readers as the command line reaches them: the input is written to a file and
// named to each command that reads that kind. Whatever the file holds, a command ends with
// status 0 or 1 (never a usage error), a failure says one line, and every reel file a command
// wrote is a sound one. The reel file's name takes the input's last bytes too, so that info
// --json meets names (and descriptions) of every byte: what it prints must be JSON.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/json_check.h"
#include "reeltool/reel_tool.h"

namespace {

namespace fs = std::filesystem;

// A folder for one input, in memory where there is one (every command syncs what it writes);
// it goes with the input, since a fuzzer that stops at its time limit runs no exit handlers.
struct WorkFolder {
    fs::path path;
    WorkFolder() {
        fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("vldreel_fuzz_" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

int run(const std::vector<std::string>& arguments, std::string* printed = nullptr) {
    std::ostringstream out, err;
    int status = vld::runReelTool(arguments, out, err);
    std::string said = err.str();
    if (status != 0 && status != 1) __builtin_trap();
    bool oneLine = !said.empty() && said.find('\n') == said.size() - 1;
    if (status == 1 && !oneLine && out.str().empty()) __builtin_trap();
    if (printed) *printed = out.str();
    return status;
}

void expectSoundReel(const fs::path& reel) {
    if (fs::exists(reel) && run({"info", reel.string()}) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WorkFolder work;
    const fs::path& folder = work.path;
    // Any byte but the folder separator and NUL.
    std::string named = "in";
    for (size_t at = size > 6 ? size - 6 : 0; at < size; ++at) {
        if (data[at] != '/' && data[at] != 0) named.push_back(static_cast<char>(data[at]));
    }
    fs::path reel = folder / (named + ".rdf");
    for (const fs::path& name : {reel, folder / "in.zvk", folder / "in.pcx", folder / "in.png"}) {
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fs::path out = folder / "out.rdf", sheet = folder / "sheet.rdf";
    run({"info", reel.string()});
    std::string json;
    // A file that cannot be read (an empty one) gets its line on stderr and no JSON at all.
    if (run({"info", reel.string(), "--json"}, &json) == 0 || !json.empty()) {
        if (!vld::fuzz::isJson(json)) __builtin_trap();
    }
    run({"convert", (folder / "in.zvk").string(), out.string(), "--force"});
    expectSoundReel(out);
    run({"convert", (folder / "in.pcx").string(), out.string(), "--icon", "3"});
    expectSoundReel(out);
    run({"import", out.string(), "--icon", "5", (folder / "in.png").string()});
    expectSoundReel(out);
    run({"import", sheet.string(), (folder / "in.png").string()});
    expectSoundReel(sheet);
    return 0;
}
