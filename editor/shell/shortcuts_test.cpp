#include "editor/shell/shortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "editor/screen/message_panel.h"
#include "platform/key_codes.h"
#include "tests/test_support.h"

namespace vld {
namespace {

// The keys a document lists, as the user reads them: "1..7" for a range written "1 … 7".
std::vector<std::string> keysOf(const std::string& column, const std::string& range) {
    std::vector<std::string> keys;
    std::string text = column;
    if (size_t at = text.find(range); at != std::string::npos) text.replace(at, range.size(), "..");
    std::istringstream parts(text);
    for (std::string key; std::getline(parts, key, ',');) {
        size_t from = key.find_first_not_of(' '), to = key.find_last_not_of(' ');
        if (from != std::string::npos) keys.push_back(key.substr(from, to - from + 1));
    }
    return keys;
}

// The README's table of keys: the first column of each row under "| keys |".
std::vector<std::string> readmeKeys() {
    std::istringstream lines(test::sourceText("README.md"));
    std::vector<std::string> keys;
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("| keys |")) inTable = true;
        if (!inTable) continue;
        if (!line.starts_with("|")) break;
        if (line.starts_with("| keys |") || line.starts_with("|---")) continue;
        for (const std::string& key : keysOf(line.substr(2, line.find(" |", 1) - 2), " … "))
            keys.push_back(key);
    }
    return keys;
}

// The man page's KEYS section: the key lines after each .TP, their quotes and macros dropped.
std::vector<std::string> manPageKeys() {
    std::string page = test::sourceText("docs/vldedit.1.in");
    std::istringstream lines(page.substr(page.find(".SH KEYS\n")));
    std::vector<std::string> keys;
    std::string heading;
    std::getline(lines, heading);
    bool tag = false;
    for (std::string line; std::getline(lines, line) && !line.starts_with(".SH ");) {
        if (tag) {
            std::string text;
            for (char c : line.substr(line.find(' ') + 1)) {
                if (c != '"') text += c;
            }
            for (const std::string& key : keysOf(text, " ... ")) keys.push_back(key);
        }
        tag = line == ".TP";
    }
    return keys;
}

std::vector<std::string> sorted(std::vector<std::string> keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Every named key of the table is in the README's and the man page's lists, and neither lists
// a key the table lacks.
TEST(ShortcutsTest, TheReadmeAndTheManPageListTheTablesKeys) {
    std::vector<std::string> table;
    for (const ShortcutKey& key : shortcutKeys()) table.push_back(key.name);
    EXPECT_EQ(sorted(readmeKeys()), sorted(table));
    EXPECT_EQ(sorted(manPageKeys()), sorted(table));
}

// A longer line would be drawn on past the message panel's edge, over the frame around it.
TEST(ShortcutsTest, EveryLineOfTheF1ListFitsThePanel) {
    for (const std::string& line : helpLines())
        EXPECT_LE(line.size(), size_t{kPanelWidthChars}) << '"' << line << '"';
}

// The keys the browser takes from the page: the table's, and never a Ctrl key of its own.
TEST(ShortcutsTest, OnlyTheTablesKeysAreShortcuts) {
    const struct {
        uint8_t key;
        bool extended;
        bool shortcut;
    } cases[] = {
        {ctrlKey('S'), false, true},  {ctrlKey('E'), false, true},
        {ctrlKey('P'), false, false}, {ctrlKey('W'), false, false},
        {'1', false, true},           {'x', false, false},
        {kScanF1, true, true},        {kScanShiftF2, true, true},
        {kScanF1, false, false},      {0, false, false},
        {kScanPageDown, true, true},  {kScanPageUp, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isShortcutKey(c.key, c.extended), c.shortcut) << int(c.key) << " " << c.extended;
}

}  // namespace
}  // namespace vld
