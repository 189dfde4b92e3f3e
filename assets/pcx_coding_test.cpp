/*
 * Runs the line coder over a table of pixel lines and compares the exact bytes, with the limits at
 * 191 and 192 and at 63 and 64 pixels among them.
 */
#include "assets/pcx_coding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vld {
namespace {

TEST(PcxCodingTest, RunsTakeACountByteOnlyWhereAReaderNeedsOne) {
    struct Case {
        const char* line;
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> codes;
    };
    // 63 equal pixels fill the largest count byte, 192 + 63 = 255. The 64th starts a new run of
    // one, which needs no count because 5 is below 192.
    const std::vector<uint8_t> longest(63, 5), tooLong(64, 5);
    const Case cases[] = {
        {"lone colours below 192", {0, 7, 191}, {0, 7, 191}},
        {"a lone 192 and 255, which would read as counts", {192, 1, 255}, {193, 192, 1, 193, 255}},
        {"a run of two", {9, 9, 3}, {194, 9, 3}},
        {"a run at the end of the line", {3, 9, 9, 9}, {3, 195, 9}},
        {"the longest run", longest, {255, 5}},
        {"one longer: a second run", tooLong, {255, 5, 5}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes{42};  // what the file holds already stays
        pcx_coding::appendRuns(bytes, c.pixels);
        EXPECT_EQ(bytes.front(), 42) << c.line;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.end()), c.codes) << c.line;
    }
}

}  // namespace
}  // namespace vld
