/*
 * Takes the editor from the title screen's start button to a drawn screen with the Draw tool
 * chosen and its first messages shown.
 */
#include "editor/shell/editor_screen.h"

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/palette_panel.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/screen/palette_effects.h"
#include "editor/screen/screen_picture.h"
#include "editor/tools/tool_table.h"
#include "platform/data_files.h"

namespace vld {

void buildEditorScreen(Editor& ed) {
    pressButton(ed, layout::kTitleStartButton);
    // Drops the press that started the editor, so it isn't taken for one on the new screen.
    ed.mouse.buttons = 0;
    ed.state.lastKey = 255;
    setUpPointer(ed);

    openScreenPicture(ed, kEditorScreenFile);
    blackOut(ed);
    drawScreenPicture(ed);
    drawEmptyBoard(ed);
    drawStartPalettePanel(ed);
    // Comes after the drawing but before the close, because the palette is read from the same open
    // file.
    loadPicturePalette(ed);
    closeScreenPicture(ed);
    showPointer(ed);

    selectTool(ed, ToolCode::Draw);
    redrawBoard(ed);
    showMessage(ed, Scroll::Up, kDoneColour, "Ok.");
    if (ed.settingsFileMissing) showMessage(ed, Scroll::Up, kDoneColour, "INI missing.");
    showPointer(ed);
}

}  // namespace vld
