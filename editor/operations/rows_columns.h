#pragma once

namespace vld {

struct Editor;

// "Ins=Y Del=N", then a press on the board picks the row or column; the mouse button decides
// on which side of it the icon moves. What is pushed off an edge is lost.
void chooseRowOperation(Editor& ed);
void chooseColumnOperation(Editor& ed);
void insertRow(Editor& ed);
void deleteRow(Editor& ed);
void insertColumn(Editor& ed);
void deleteColumn(Editor& ed);

}  // namespace vld
