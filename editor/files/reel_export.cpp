#include "editor/files/reel_export.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "editor/core/editor.h"
#include "editor/files/file_prompt.h"
#include "editor/files/reel_png.h"
#include "editor/files/safe_write.h"
#include "editor/files/write_messages.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/palette_effects.h"

namespace vld {

void exportReelPngs(Editor& ed) {
    discardWaitingKeys(ed);
    std::optional<std::string> name = askFileName(ed, kPromptColour, "Export:");
    if (!name) return;
    // The name's cursor left its colour wherever the blink was: the files get it lit, as the
    // picture has it, so that an export does not depend on the moment Enter was pressed.
    DacTable shown = ed.palette;
    shown[kCursorColour] = kCursorLit;
    std::vector<NamedFile> files = reelSetPngs(ed.icons, shownColours(shown), *name, 1);
    std::error_code error;
    bool anyExists = false;
    // A link counts as there even where it leads nowhere yet: writing through it may put a
    // file in another folder, which the user is asked about first.
    for (const NamedFile& file : files)
        anyExists =
            anyExists || std::filesystem::exists(std::filesystem::symlink_status(file.name, error));
    if (anyExists && !confirmOverwrite(ed)) return;
    // The set is written whole or not at all: a failure leaves the folder as it was.
    bool encoded = std::none_of(files.begin(), files.end(),
                                [](const NamedFile& file) { return file.bytes.empty(); });
    settleWorkFolder(ed);
    std::optional<WriteFailure> failure;
    if (encoded) failure = writeFileSet(".", files, true);
    if (!encoded || failure) {
        if (failure) showWriteRefusal(ed, failure->error);
        showMessage(ed, Scroll::Up, kErrorColour, "Export error.");
        return;
    }
    showMessage(ed, Scroll::Up, kDoneColour, "Ok.");
    // The sheet (the last of the files) holds the whole set, descriptions too: where the folder
    // is out of reach, it is the one file handed out.
    ed.machine.offerDownload(files.back().name);
}

}  // namespace vld
