#include "editor/files/reel_data_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/files/file_lists.h"
#include "editor/files/file_prompt.h"
#include "editor/files/safe_write.h"
#include "editor/files/text_reader.h"
#include "editor/files/write_messages.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "platform/untraced.h"

namespace vld {

namespace {

constexpr std::string_view kTrailer = "Redu";
constexpr size_t kPixelBytes = kIconCount * kIconSize * kIconSize;

// The file's pixel block holds the icons row by row, each pixel of the ten side by side, where a
// grid keeps one column together: calls move(block byte, grid byte) for every pixel of the ten.
template <typename BlockByte, typename GridByte, typename Move>
VLD_UNTRACED void pairPixels(BlockByte* block, const std::array<GridByte*, kIconCount>& grids,
                             Move move) {
    for (size_t y = 0; y < kIconSize; ++y) {
        for (size_t cell = y; cell < y + kIconSize * kIconSize; cell += kIconSize) {
            for (GridByte* grid : grids) move(*block++, grid[cell]);
        }
    }
}

}  // namespace

bool readReelDataFile(TextReader& file, IconSet& into, bool& trailerOk) {
    if (file.readText(69) != kReelHeader) return false;
    file.readByte();  // the 26 after the header, whatever it is
    // Row by row, each pixel of the ten icons side by side: read at once, then laid out.
    std::array<uint8_t, kPixelBytes> pixels;
    file.readBytes(pixels);
    std::array<ColourIndex*, kIconCount> grids;
    for (size_t icon = 0; icon < grids.size(); ++icon)
        grids[icon] = into.pictures[icon].bytes().data();
    pairPixels(pixels.data(), grids, [](uint8_t from, ColourIndex& to) { to = from; });
    for (int icon = 1; icon <= kIconCount; ++icon) {
        into.description(icon) = file.readText(45);
        file.skipLine();
    }
    trailerOk = file.readText(4) == kTrailer;
    file.skipLine();
    return true;
}

std::optional<std::string> reelFileProblem(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return "not a file";
    TextReader file;
    errno = 0;
    if (!file.open(path)) {
        return errno ? std::string("cannot be read (") + std::strerror(errno) + ")"
                     : "cannot be read";
    }
    IconSet set;
    bool trailerOk = false;
    try {
        if (!readReelDataFile(file, set, trailerOk)) return "not a reel data file";
    } catch (const IoError& failure) {
        return std::string("cannot be read (") + failure.what() + ")";
    }
    return std::nullopt;
}

std::vector<uint8_t> encodeReelDataFile(const IconSet& icons) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kReelFileSize);
    bytes.insert(bytes.end(), kReelHeader.begin(), kReelHeader.end());
    bytes.push_back(kEndOfText);
    size_t start = bytes.size();
    bytes.resize(start + kPixelBytes);
    std::array<const ColourIndex*, kIconCount> grids;
    for (size_t icon = 0; icon < grids.size(); ++icon)
        grids[icon] = icons.pictures[icon].bytes().data();
    pairPixels(bytes.data() + start, grids, [](uint8_t& to, ColourIndex from) { to = from; });
    for (int icon = 1; icon <= kIconCount; ++icon) {
        std::string line = icons.descriptionTexts[static_cast<size_t>(icon - 1)].str();
        line.resize(45, ' ');
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.insert(bytes.end(), {13, 10});
    }
    bytes.insert(bytes.end(), kTrailer.begin(), kTrailer.end());
    bytes.insert(bytes.end(), {13, 10});
    return bytes;
}

namespace {

// Writes the set to the file, whole or not at all, and shows how it went; a set written is
// saved under the name, and the file is the one Ctrl+S writes from then on.
void writeReelSet(Editor& ed, const std::filesystem::path& path, const std::string& name) {
    settleWorkFolder(ed);
    std::error_code why;
    if (!replaceFile(path, encodeReelDataFile(ed.icons), &why) ||
        !ed.machine.fileKept(path.string())) {
        // Nothing of the state says saved: the old file is whole, or the storage behind the
        // folder refused the new one (it said why).
        showWriteRefusal(ed, why);
        showMessage(ed, Scroll::Up, kErrorColour, "Save error.");
        return;
    }
    // After a save every description in memory is 45 characters long, as in the file.
    for (auto& description : ed.icons.descriptionTexts) {
        std::string padded = description.str();
        padded.resize(45, ' ');
        description = padded;
    }
    showMessage(ed, Scroll::Up, kDoneColour, "Ok.");
    ed.state.fileName = name;
    ed.state.saved = true;
    ed.reelFile = path;
}

}  // namespace

void saveReelFile(Editor& ed) {
    pressButton(ed, layout::kSaveButton);
    discardWaitingKeys(ed);
    std::optional<std::string> name = askFileName(ed, kPromptColour, "Save:");
    if (!name) return;
    // A file of that name in another case is the one the user means, and is overwritten.
    std::optional<std::filesystem::path> existing = findFile("", *name, ".rdf");
    if (existing && !confirmOverwrite(ed)) return;
    writeReelSet(ed, existing.value_or(*name + ".rdf"), *name);
}

void saveToCurrentFile(Editor& ed) {
    if (!ed.reelFile) {
        saveReelFile(ed);
        return;
    }
    pressButton(ed, layout::kSaveButton);
    discardWaitingKeys(ed);
    writeReelSet(ed, *ed.reelFile, ed.state.fileName.str());
}

void loadReelFile(Editor& ed) {
    discardWaitingKeys(ed);
    pressButton(ed, layout::kLoadButton);
    if (!ed.state.saved) warnNotSaved(ed);
    std::optional<std::string> name = askFileName(ed, kPromptColour, "Load:");
    if (!name) return;
    loadReelSet(ed, findFile("", *name, ".rdf"), *name);
}

void loadReelSet(Editor& ed, const std::optional<std::filesystem::path>& path,
                 const std::string& name) {
    TextReader file;
    IconSet loaded = ed.icons;  // labels stay as they are
    bool trailerOk = false;
    bool read = false;
    try {
        read = path && file.open(*path) && readReelDataFile(file, loaded, trailerOk);
    } catch (const IoError&) {
        read = false;  // a read error after opening: the document stays as it was
    }
    file.close();
    if (!read) {
        showMessage(ed, Scroll::Up, kErrorColour, "Open error!");
        return;
    }
    if (!trailerOk) showMessage(ed, Scroll::Up, kErrorColour, "EOF bad.");
    showMessage(ed, Scroll::Up, kDoneColour, "Ok.");
    ed.icons = loaded;
    ed.state.fileName = name;
    ed.reelFile = path;
    ed.state.undoAvailable = false;
    ed.state.saved = true;
    ed.state.currentIcon = 1;
    redrawBoard(ed);
}

}  // namespace vld
