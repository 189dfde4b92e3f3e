/*
 * Chooses an importer or the reel loader by the file's extension, presses the matching button,
 * asks about unsaved changes if there are some, and then loads.
 */
#include "editor/files/outside_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/files/icon_import.h"
#include "editor/files/pcx_import.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/zvk_import.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"

namespace vld {

void openOutsideFile(Editor& ed, const std::string& fileName) {
    std::filesystem::path path(fileName);
    std::string extension = path.extension().string();
    // Lower case lets NUMBERS.PCX match; the unsigned char keeps a byte above 127 from reaching
    // tolower as a negative number, which is undefined.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const IconImport* icons = extension == ".zvk"   ? &zvkImport()
                              : extension == ".pcx" ? &pcxImport()
                                                    : nullptr;
    // Left before the keys and the button are touched, so another kind of file changes nothing.
    if (!icons && extension != ".rdf") return;
    discardWaitingKeys(ed);
    pressButton(ed, icons ? icons->button : layout::kLoadButton);
    if (!ed.state.saved) {
        warnNotSaved(ed);
        if (askQuestion(ed, kQuestionColour, "Open it?") != Answer::Yes) return;
    }
    if (icons) {
        importIconsFrom(ed, *icons, path);
    } else {
        loadReelSet(ed, path, path.stem().string());
    }
}

}  // namespace vld
