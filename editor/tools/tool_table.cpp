/*
 * Builds the key range from the first and last table rows, and makes a tool current with its row's
 * message.
 */
#include "editor/tools/tool_table.h"

#include "editor/screen/message_panel.h"

namespace vld {

std::string toolKeys() {
    return std::string{static_cast<char>(kTools.front().key)} + ".." +
           static_cast<char>(kTools.back().key);
}

void selectTool(Editor& ed, ToolCode code) {
    ed.state.currentTool = code;
    showMessage(ed, Scroll::Up, kLabelColour, toolRow(code).message);
}

}  // namespace vld
