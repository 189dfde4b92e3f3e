#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/icon_set.h"

namespace vld {

// The reel data file (.rdf), exactly 41470 bytes:
//       0     33  "Reel Data File for QORN SVGA ZFX." (no length, no line end)
//      33      1  26
//      34  40960  the pixels: for y 1..64, x 1..64, icon 1..10 one byte each
//   40994    470  ten descriptions, each 45 bytes padded with spaces, then CR LF
//   41464      6  "Redu" CR LF
inline constexpr std::string_view kReelHeader = "Reel Data File for QORN SVGA ZFX.";
inline constexpr size_t kReelFileSize = 41470;

// The file's bytes for a set; descriptions are written padded to 45 characters.
std::vector<uint8_t> encodeReelDataFile(const IconSet& icons);

class TextReader;
struct Editor;

// Reads a whole file into a set of its own, so that a read error leaves the document as it
// was. False for a file that does not start with the header; tells whether the trailer is there.
bool readReelDataFile(TextReader& file, IconSet& into, bool& trailerOk);

// Why the file is no reel data file that Load could take, in a few words ("not a reel data
// file"); nothing when it is one.
std::optional<std::string> reelFileProblem(const std::filesystem::path& path);

// The Save and Load buttons: a name at the prompt, NAME.rdf in the current directory.
void saveReelFile(Editor& ed);
// Ctrl+S: the set straight back to its reel data file; the Save prompt when it has none.
void saveToCurrentFile(Editor& ed);
void loadReelFile(Editor& ed);
// Loads a reel data file as Load does, its messages in the panel: the set, the file name (the
// name without folder and extension) and the state; "Open error!" when it cannot be read.
void loadReelSet(Editor& ed, const std::optional<std::filesystem::path>& path,
                 const std::string& name);

}  // namespace vld
