#include "editor/shell/main_loop.h"

#include <optional>
#include <string>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/files/outside_files.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/shell/command_table.h"
#include "editor/shell/shortcuts.h"
#include "editor/tools/tool_table.h"

namespace vld {

using namespace layout;

namespace {

// "VELDAMOR - fruits * (~/reels)": the reel file's name, a mark while changes are unsaved,
// and the folder the editor works in when it was given a file to open.
void showTitle(Editor& ed) {
    std::string title = "VELDAMOR";
    if (!(ed.state.fileName == "<none>")) title += " - " + ed.state.fileName.str();
    if (!ed.state.saved) title += " *";
    if (!ed.workFolderName.empty()) title += " (" + ed.workFolderName + ")";
    ed.machine.setTitle(title);
}

}  // namespace

void runMainLoop(Editor& ed) {
    while (ed.state.currentTool != ToolCode::Quit) {
        showTitle(ed);
        pollMouse(ed);
        if (ed.machine.takeQuitRequest()) {
            confirmQuit(ed);
            continue;
        }
        if (std::optional<std::string> file = ed.machine.takeFileToOpen()) {
            openOutsideFile(ed, *file);
            continue;
        }
        // A tool with a pointer of its own shows it over the board; the others leave it alone.
        if (const PointerShape Editor::*own = toolRow(ed.state.currentTool).boardPointer) {
            const PointerShape& wanted = pointerInside(ed, kBoard) ? ed.*own : ed.arrowShape;
            if (ed.pointer.shape != wanted) ed.pointer.shape = wanted;
        }
        if (ed.mouse.buttons == 0) {
            runShortcutKeys(ed);
            continue;
        }
        dispatchCommand(ed);
    }
}

void confirmQuit(Editor& ed) {
    pressButton(ed, kQuitButton);
    if (!ed.state.saved) warnNotSaved(ed);
    waitForRelease(ed);
    if (askQuestion(ed, kQuestionColour, "Want to quit?") == Answer::Yes)
        ed.state.currentTool = ToolCode::Quit;
}

}  // namespace vld
