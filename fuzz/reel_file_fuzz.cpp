// The reel data file reader: whatever a file decodes to must survive a save and a load
// unchanged, once the save has padded its descriptions to 45 characters.
#include <vector>

#include "editor/files/reel_data_file.h"
#include "editor/files/text_reader.h"
#include "fuzz/fuzz_support.h"

namespace {

bool decode(std::span<const uint8_t> bytes, vld::IconSet& icons) {
    vld::TextReader file;
    bool trailerOk = false;
    return file.openMemory(bytes) && vld::readReelDataFile(file, icons, trailerOk);
}

bool sameSet(const vld::IconSet& a, const vld::IconSet& b) {
    for (int icon = 1; icon <= vld::kIconCount; ++icon) {
        if (a.icon(icon) != b.icon(icon)) return false;
        std::string first = a.descriptionTexts[icon - 1].str();
        std::string second = b.descriptionTexts[icon - 1].str();
        first.resize(45, ' ');
        if (first != second) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vld::IconSet loaded;
    if (!decode(vld::fuzz::input(data, size), loaded)) return 0;
    std::vector<uint8_t> saved = vld::encodeReelDataFile(loaded);
    vld::IconSet reloaded;
    if (saved.size() != vld::kReelFileSize || !decode(saved, reloaded) ||
        !sameSet(loaded, reloaded))
        __builtin_trap();
    return 0;
}
