/*
 * Holds the README and the man page to the tool table: the key range and the list of what the
 * tools draw are built from the rows and must stand in both texts word for word.
 */
#include "editor/tools/tool_table.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace vld {
namespace {

using test::sourceText;

// The user's documents give the tools' keys as a range and say what each draws, in order.
TEST(ToolTableTest, TheReadmeAndTheManPageListTheTablesKeys) {
    // A range names only its two ends, so a gap between the keys would make it wrong.
    for (size_t at = 1; at < kTools.size(); ++at)
        ASSERT_EQ(kTools[at].key, kTools[at - 1].key + 1) << "keys one after the other";
    std::string first(1, static_cast<char>(kTools.front().key));
    std::string last(1, static_cast<char>(kTools.back().key));
    std::string what;
    // The separator is left out before the first entry: "freehand, line, box" and so on.
    for (const ToolRow& tool : kTools) what += (what.empty() ? "" : ", ") + std::string(tool.what);

    EXPECT_EQ(toolKeys(), first + ".." + last);
    EXPECT_NE(sourceText("README.md")
                  .find("| " + first + " … " + last + " | the drawing tools: " + what + " |"),
              std::string::npos)
        << what;
    EXPECT_NE(sourceText("docs/vldedit.1.in")
                  .find(".B " + first + " ... " + last + "\nThe drawing tools: " + what + "."),
              std::string::npos)
        << what;
}

}  // namespace
}  // namespace vld
