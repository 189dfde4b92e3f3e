#pragma once

#include <string>

namespace vld {

struct Editor;

// A file of the current folder the user opened from outside the editor (a browser tab's "Open
// from disk", a file dropped on the tab), opened at once as its button opens it: a reel file as
// Load does, a ZVK file as ZVK does, a PCX picture into the current icon as PCX does. With
// changes not saved the user is asked first, as no prompt gives a chance to go back; "No"
// leaves everything as it was.
void openOutsideFile(Editor& ed, const std::string& fileName);

}  // namespace vld
