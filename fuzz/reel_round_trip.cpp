/*
 * Encodes a set as a reel data file in memory, reads those bytes into a second set and compares
 * the two icon by icon.
 */
#include "fuzz/reel_round_trip.h"

#include <string>
#include <vector>

#include "editor/files/reel_data_file.h"
#include "editor/files/text_reader.h"

namespace vld::fuzz {

bool survivesReelFile(const IconSet& set) {
    std::vector<uint8_t> saved = encodeReelDataFile(set);
    TextReader file;
    IconSet loaded;
    bool trailerOk = false;
    if (saved.size() != kReelFileSize || !file.openMemory(saved) ||
        !readReelDataFile(file, loaded, trailerOk) || !trailerOk)
        return false;
    for (int icon = 1; icon <= kIconCount; ++icon) {
        if (set.icon(icon) != loaded.icon(icon)) return false;
        std::string padded = set.descriptionTexts[icon - 1].str();
        // resize cuts as well as pads, so a longer description is compared by its first
        // kDescriptionLength characters.
        padded.resize(kDescriptionLength, ' ');
        if (padded != loaded.descriptionTexts[icon - 1].str()) return false;
    }
    return true;
}

}  // namespace vld::fuzz
