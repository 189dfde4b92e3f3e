#pragma once

// What vldreel makes of the bytes of the files it reads, in memory: a reel data file, a ZVK
// reel file, a PCX picture and its own palette, and the editor's screen picture its colours
// come from. The commands read the files (tool_files.h) and hand their bytes here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "editor/core/icon_set.h"
#include "editor/files/reel_png.h"

namespace vld {

// Ten icons of background and no descriptions.
IconSet emptySet();

struct ReelReading {
    IconSet icons;
    bool headerOk = false;
    bool trailerOk = false;
    size_t size = 0;
};

ReelReading readReel(std::span<const uint8_t> bytes);

// What keeps a reel file from being whole: not being one, its size or its closing mark; empty
// when sound.
std::string unsoundness(const ReelReading& reading);

// The set of a reel file that is read to be written elsewhere: a damaged one would pass its
// damage on as if it were the set. A Failure names the file.
IconSet soundSet(const ReelReading& reading, const std::string& name);

// A ZVK reel file's ten icons as the editor lays them into a set.
struct ZvkReading {
    IconSet icons;
    bool headerOk = false;  // the bytes are a ZVK reel file
    bool trailerOk = false;
    size_t size = 0;
};

ZvkReading readZvk(std::span<const uint8_t> bytes);

// A PCX picture as the editor imports it, or why vldreel does not take it ("not 64 x 64
// pixels"); a file made by a tool is only ever short by damage, so one cut short is refused
// where the editor would fill it with background.
struct PcxReading {
    std::optional<PixelGrid> icon;
    std::string problem;  // when there is no icon
    // The 256 colours an 8-bit PCX file may end with (a marker 12, then red, green, blue
    // each), of a picture that is taken.
    std::optional<Palette8> ownPalette;
    size_t size = 0;
};

PcxReading readPcx(std::span<const uint8_t> bytes);

// The colours of the icon (the background aside) that its own palette shows otherwise than the
// editor, on the VGA's DAC of 6 bits a channel.
std::set<uint8_t> differingColours(const PixelGrid& icon, const Palette8& own,
                                   const Palette8& editor);

// How many colours an icon uses.
size_t colourCount(const PixelGrid& icon);

// The editor's colours from its screen picture, checked as the editor checks it when it
// starts; a Failure names the file when it is damaged.
Palette8 screenPictureColours(std::span<const uint8_t> bytes, const std::string& name);

}  // namespace vld
