#include "editor/files/reel_export.h"

#include <filesystem>
#include <system_error>

#include "editor/core/editor.h"
#include "editor/files/file_prompt.h"
#include "editor/files/reel_png.h"
#include "editor/files/safe_write.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"

namespace vld {

void exportReelPngs(Editor& ed) {
    discardWaitingKeys(ed);
    std::optional<std::string> name = askFileName(ed, 15, "Export:");
    if (!name) return;
    std::vector<NamedFile> files = reelSetPngs(ed.icons, shownColours(ed.palette), *name, 1);
    std::error_code error;
    bool anyExists = false;
    for (const NamedFile& file : files)
        anyExists = anyExists || std::filesystem::exists(file.name, error);
    if (anyExists && !confirmOverwrite(ed)) return;
    for (const NamedFile& file : files) {
        if (file.bytes.empty() || !replaceFile(file.name, file.bytes)) {
            showMessage(ed, false, 12, "Export error.");
            return;
        }
    }
    showMessage(ed, false, 8, "Ok.");
}

}  // namespace vld
