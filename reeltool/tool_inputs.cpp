/*
 * Turns the bytes of input files into icons and palettes, with a verdict on how sound they are.
 * readReel, readZvk and readPcx report damage in the reading they return, so a caller can still
 * describe a bad file. soundSet and screenPictureColours are for callers that need good data, and
 * throw a Failure otherwise. The remaining functions compare or count the colours of a single
 * icon.
 */
#include "reeltool/tool_inputs.h"

#include <algorithm>
#include <array>

#include "editor/files/pcx_import.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/text_reader.h"
#include "editor/files/zvk_import.h"
#include "editor/screen/screen_picture.h"
#include "platform/byte_file.h"
#include "platform/untraced.h"
#include "reeltool/tool_failure.h"

namespace vld {

IconSet emptySet() {
    IconSet set;
    // Icons that a reader never fills stay plain background.
    for (PixelGrid& icon : set.pictures) icon.fill(kBackgroundColour);
    return set;
}

ReelReading readReel(std::span<const uint8_t> bytes) {
    ReelReading reading;
    reading.icons = emptySet();
    reading.size = bytes.size();
    TextReader file;
    // If the bytes cannot be opened, the reader is not called and the icons stay as emptySet made
    // them.
    reading.headerOk =
        file.openMemory(bytes) && readReelDataFile(file, reading.icons, reading.trailerOk);
    return reading;
}

// Gives the first problem found, or an empty string for a sound file. A file one byte short with a
// good header gives "41469 bytes, a reel data file has 41470", whatever its closing mark.
std::string unsoundness(const ReelReading& reading) {
    if (!reading.headerOk) return "not a reel data file";
    if (reading.size != kReelFileSize)
        return std::to_string(reading.size) + " bytes, a reel data file has 41470";
    if (!reading.trailerOk) return "its closing mark is missing or wrong";
    return "";
}

IconSet soundSet(const ReelReading& reading, const std::string& name) {
    // Tested apart from the rest so that a file of another kind is not called damaged; below, only
    // a wrong size or closing mark is left.
    if (!reading.headerOk) throw Failure{name + ": not a reel data file"};
    if (std::string problem = unsoundness(reading); !problem.empty())
        throw Failure{name + ": damaged (" + problem + ")"};
    return reading.icons;
}

ZvkReading readZvk(std::span<const uint8_t> bytes) {
    TextReader file;
    ZvkContents contents;
    ZvkReading reading{emptySet(), false, false, bytes.size()};
    // The early return carries background icons, both flags false and the true size.
    if (!file.openMemory(bytes) || !readZvkFile(file, contents)) return reading;
    reading.headerOk = true;
    reading.trailerOk = contents.trailerOk;
    placeZvkIcons(contents, kZvkIconOrderValues, reading.icons);
    return reading;
}

namespace {

std::optional<Palette8> pcxPalette(std::span<const uint8_t> bytes) {
    constexpr size_t kHeader = 128, kPalette = 768;
    // The palette is the last 768 bytes, announced by a byte of 12 before them. The size is tested
    // first, as the index would wrap round on a shorter file; the smallest that passes has 128 + 1
    // + 768 = 897 bytes.
    if (bytes.size() < kHeader + 1 + kPalette || bytes[bytes.size() - kPalette - 1] != 12)
        return std::nullopt;
    Palette8 palette;
    const uint8_t* entry = bytes.data() + bytes.size() - kPalette;
    for (Rgb8& colour : palette) {
        colour = {entry[0], entry[1], entry[2]};
        entry += 3;
    }
    return palette;
}

// Fills picture on the way; its pixels are to be used only when the returned problem is empty.
std::string pcxProblem(std::span<const uint8_t> bytes, PcxIcon& picture) {
    ByteFile file;
    if (!file.openMemory(bytes)) return "not a PCX picture of one plane of 8 bits";
    picture = readPcxFile(file);  // from memory: no read can fail
    if (picture.refused == PcxRefusal::NotOnePlaneOf8Bits)
        return "not a PCX picture of one plane of 8 bits";
    if (picture.refused == PcxRefusal::Not64By64) return "not 64 x 64 pixels";
    if (picture.endedInRow)
        return "cut short (its data ends in row " + std::to_string(*picture.endedInRow) + " of 64)";
    return "";
}

}  // namespace

PcxReading readPcx(std::span<const uint8_t> bytes) {
    PcxIcon picture;
    // pcxProblem fills picture while the reading is being built, so picture can be used below. A
    // file without a palette of its own is no problem: ownPalette then stays empty.
    PcxReading reading{std::nullopt, pcxProblem(bytes, picture), std::nullopt, bytes.size()};
    if (reading.problem.empty()) {
        reading.icon = picture.pixels;
        reading.ownPalette = pcxPalette(bytes);
    }
    return reading;
}

namespace {

// The screen's DAC keeps six bits a channel, so the lowest two are dropped: 252 and 255 both
// become 63 and count as the same, while 251 becomes 62.
bool sameOnTheDac(const Rgb8& a, const Rgb8& b) {
    return a.red >> 2 == b.red >> 2 && a.green >> 2 == b.green >> 2 && a.blue >> 2 == b.blue >> 2;
}

}  // namespace

std::set<uint8_t> differingColours(const PixelGrid& icon, const Palette8& own,
                                   const Palette8& editor) {
    std::set<uint8_t> differing;
    for (uint8_t pixel : icon.bytes()) {
        // Pixels of the background index are passed over, whatever colour the picture's own
        // palette gives it.
        if (pixel != kBackgroundColour && !sameOnTheDac(own[pixel], editor[pixel]))
            differing.insert(pixel);
    }
    return differing;
}

// A mark for each pixel's colour, as info counts every icon of a set: a fuzz build would trace
// a search of a tree at every pixel.
VLD_UNTRACED size_t colourCount(const PixelGrid& icon) {
    std::array<bool, 256> used{};
    for (ColourIndex pixel : icon.bytes()) used[pixel] = true;
    return static_cast<size_t>(std::count(used.begin(), used.end(), true));
}

Palette8 screenPictureColours(std::span<const uint8_t> bytes, const std::string& name) {
    if (!screenPictureIsSound(bytes))
        throw Failure{name + ": damaged; the editor's palette comes from it"};
    // The palette is the last 768 bytes; the subtraction needs a buffer at least that long.
    return shownColours(
        pictureDac(std::span<const uint8_t, 768>(bytes.data() + bytes.size() - 768, 768)));
}

}  // namespace vld
