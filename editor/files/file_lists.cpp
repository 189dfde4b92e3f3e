/*
 * Finds files by a literal prefix and an extension, ignoring case, and lists them page by page in
 * the message panel. The list commands differ only in button, title, prefix and extension, and
 * share one routine that collects the sorted names first and then prints them. Prefixes are split
 * at the last slash, so one setting can give a directory, the start of a name, or both.
 */
#include "editor/files/file_lists.h"

#include <strings.h>

#include <algorithm>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "platform/data_files.h"

namespace vld {

namespace fs = std::filesystem;

namespace {

// The directory and the start of the names a literal prefix stands for.
std::pair<fs::path, std::string> splitPrefix(std::string_view prefix) {
    size_t slash = prefix.find_last_of('/');
    // "pics/p" splits into "pics/" and "p"; "pics/" leaves an empty start, which fits every name.
    if (slash == std::string_view::npos) return {fs::path("."), std::string(prefix)};
    return {fs::path(std::string(prefix.substr(0, slash + 1))),
            std::string(prefix.substr(slash + 1))};
}

bool startsWithIgnoringCase(const std::string& text, const std::string& start) {
    return text.size() >= start.size() &&
           strncasecmp(text.c_str(), start.c_str(), start.size()) == 0;
}

bool endsWithIgnoringCase(const std::string& text, std::string_view end) {
    // The length check comes first: without it the pointer would start before the text.
    return text.size() >= end.size() &&
           strcasecmp(text.c_str() + text.size() - end.size(), std::string(end).c_str()) == 0;
}

void listFiles(Editor& ed, const Rect& button, const char* title, std::string_view prefix,
               std::string_view extension) {
    pressButton(ed, button);
    showMessage(ed, Scroll::Up, kHeadingColour, title);
    // Has to precede the search, so that the list is made from the folder as refreshed.
    ed.machine.refreshFolder();
    int onPage = 0;
    int16_t total = 0;
    for (const std::string& name : matchingFiles(prefix, extension)) {
        showMessage(ed, Scroll::Up, kNoteColour, name.substr(0, kPanelWidthChars));
        ++total;
        // A full page pauses even when no name follows it.
        if (++onPage < kLinesPerPage) continue;
        onPage = 0;
        // Breaking off here also skips the count, which would cover only part of the files.
        if (!pauseForMore(ed)) return;
    }
    // Appended in turn: GCC 12 at -O3 warns of a false overlap in `" " + std::to_string(...)`.
    std::string count = " ";
    count += std::to_string(total);
    count += " file(s)";
    showMessage(ed, Scroll::Up, kValueColour, count);
    showMessage(ed, Scroll::Up, kDoneColour, "Ok.");
}

}  // namespace

std::vector<std::string> matchingFiles(std::string_view prefix, std::string_view extension) {
    auto [directory, start] = splitPrefix(prefix);
    std::vector<std::string> names;
    std::error_code error;
    // The error code overloads do not throw: a directory that cannot be opened gives an empty
    // list, and an error on the way ends it with the names found so far.
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        std::error_code kind;
        // Directories are passed over even if their name fits, and so are names that start with a
        // dot.
        if (!entry->is_regular_file(kind) || name.front() == '.') continue;
        if (startsWithIgnoringCase(name, start) && endsWithIgnoringCase(name, extension))
            names.push_back(name);
    }
    // Plain byte order, so capitals come before small letters.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<fs::path> findFile(std::string_view prefix, std::string_view name,
                                 std::string_view extension) {
    auto [directory, start] = splitPrefix(prefix);
    // Prefix "pics/p" and name "1" with ".pcx" look for "p1.pcx" in "pics/".
    return findIgnoringCase(directory, start + std::string(name) + std::string(extension));
}

void listReelFiles(Editor& ed) {
    listFiles(ed, layout::kDirButton, "RDF Files:", "", ".rdf");
}

void listPcxFiles(Editor& ed) {
    listFiles(ed, layout::kPcxButton, "PCX Files:", ed.state.pcxDirectory.str(), ".pcx");
}

void listZvkFiles(Editor& ed) {
    listFiles(ed, layout::kZvkButton, "ZVK Files:", ed.state.zvkDirectory.str(), ".zvk");
}

void showCurrentFile(Editor& ed) {
    pressButton(ed, layout::kCurrentFileButton);
    showMessage(ed, Scroll::Up, kLabelColour, "Current file:");
    showMessage(ed, Scroll::Up, kNoteColour, ed.state.fileName.str());
    showMessage(ed, Scroll::Up, kDoneColour, "OK.");
}

void clearMessagePanel(Editor& ed) {
    pressButton(ed, layout::kClearPanelButton);
    hidePointer(ed);
    ed.gfx.setSolidFill(0);
    ed.gfx.fillBar(kPanelX1, kPanelY1, kPanelX2, kPanelY2);
    showPointer(ed);
    // Comes after the fill, which would otherwise wipe it out.
    showMessage(ed, Scroll::Up, kDoneColour, "Ok.");
}

}  // namespace vld
