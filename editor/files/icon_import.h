#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "editor/core/editor_state.h"
#include "editor/core/icon_set.h"
#include "editor/core/layout.h"

namespace vld {

struct Editor;

// What a format's decoder made of a file: a refusal, or pictures for the board.
struct DecodedIcons {
    std::string_view refused{};  // the message of a file that is not taken; empty when it is
    // One picture for the current icon, drawn through the preview; or a whole set, in set
    // order, that replaces every icon.
    std::optional<PixelGrid> icon{};
    std::optional<std::array<PixelGrid, kIconCount>> set{};
    std::string_view warning{};  // shown once a whole set is in, such as a bad closing mark
};

// A file format the editor imports icons from: the button, the question and extension of its
// file prompt, the folder its files are looked for in, and its decoder, which opens and reads
// the file (throwing IoError when it cannot) before anything is changed.
struct IconImport {
    Rect button;
    bool discardWaitingKeys;  // keys typed ahead are dropped before the prompt
    std::string_view question;
    std::string_view extension;
    BoundedString<255> EditorState::*directory;
    DecodedIcons (*decode)(const std::filesystem::path& path);
    std::string_view done;  // the last message, once the icons are in
};

// The import as the user sees it: the prompt, "Open error !" for a file that is missing or
// cannot be read, the decoder's refusal, or "Importing..." and the pictures in place.
void importIcons(Editor& ed, const IconImport& format);
// The same import from the file at `path`, after the prompt (nothing: "Open error !").
void importIconsFrom(Editor& ed, const IconImport& format,
                     const std::optional<std::filesystem::path>& path);

}  // namespace vld
