#include "editor/files/reel_data_file.h"

#include <string>

namespace vld {

std::vector<uint8_t> encodeReelDataFile(const IconSet& icons) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kReelFileSize);
    bytes.insert(bytes.end(), kReelHeader.begin(), kReelHeader.end());
    bytes.push_back(26);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) {
            for (int icon = 1; icon <= kIconCount; ++icon)
                bytes.push_back(icons.icon(icon).at(x, y));
        }
    }
    for (int icon = 1; icon <= kIconCount; ++icon) {
        std::string line = icons.descriptionTexts[static_cast<size_t>(icon - 1)].str();
        line.resize(45, ' ');
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.insert(bytes.end(), {13, 10});
    }
    for (char ch : std::string_view("Redu\r\n"))
        bytes.push_back(static_cast<uint8_t>(ch));
    return bytes;
}

}  // namespace vld
