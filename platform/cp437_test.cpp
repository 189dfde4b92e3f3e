/*
 * Checks the code page 437 conversions both ways, single characters as well as whole UTF-8
 * strings. The round trips run over bytes 32 to 255, the range unicodeToCp437 answers with; fixed
 * cases pin chosen values and what gets dropped.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace vld {
namespace {

// Also shows that no two of these bytes share a character, since one of them would then come back
// as the other.
TEST(Cp437, EveryPlaceFromSpaceUpMapsBackToItsOwnByte) {
    for (int code = 32; code <= 255; ++code) {
        auto back = unicodeToCp437(cp437ToUnicode(static_cast<uint8_t>(code)));
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code);
    }
}

TEST(Cp437, CharactersFromOutside) {
    struct Case {
        char32_t point;
        int code;  // -1: no place in the character set
    };
    // U+263A and U+25BC are the glyphs of bytes 1 and 31, below the range, so they count as having
    // no place.
    const Case cases[] = {
        {U' ', 32},       {U'A', 65},       {U'~', 126},      {U'\u00E9', 130},
        {U'\u00FC', 129}, {U'\u00DF', 225}, {U'\u00F1', 164}, {U'\u00C7', 128},
        {U'\u00A0', 255}, {U'\u2302', 127}, {U'\u263A', -1},  {U'\u25BC', -1},
        {U'\u20AC', -1},  {U'\u0000', -1},  {U'\n', -1},      {U'\U0001F600', -1},
    };
    for (const Case& c : cases) {
        auto code = unicodeToCp437(c.point);
        if (c.code < 0)
            EXPECT_FALSE(code.has_value()) << static_cast<uint32_t>(c.point);
        else
            EXPECT_EQ(code, std::optional<uint8_t>(static_cast<uint8_t>(c.code)))
                << static_cast<uint32_t>(c.point);
    }
}

TEST(Cp437, EveryPlaceGoesOutAsUtf8AndComesBack) {
    std::string places;
    for (int code = 32; code <= 255; ++code) places.push_back(static_cast<char>(code));
    std::string utf8 = cp437ToUtf8(places);
    EXPECT_EQ(cp437ToUtf8("\x7F\x82\xDB"), "\u2302\u00E9\u2588");  // three, two and three bytes
    EXPECT_EQ(utf8ToCp437(utf8), places);
}

TEST(Cp437, TypedTextKeepsWhatHasAPlaceAndDropsTheRest) {
    // The expected literal is split because a hex escape takes in all hex digits after it, and
    // "be" would join \x81.
    EXPECT_EQ(utf8ToCp437("Caf\u00E9 \u00FCber"),
              "Caf\x82 \x81"
              "ber");
    // Only the euro sign goes; the space before it stays.
    EXPECT_EQ(utf8ToCp437("\u00A3 5 \u20AC"), "\x9C 5 ");
    EXPECT_EQ(utf8ToCp437("\U0001F600ok"), "ok");
    // A sequence cut short loses its character and no more.
    EXPECT_EQ(utf8ToCp437("a\xC3"), "a");
    // C3 announces a second byte, but "b" is no continuation byte, so it must survive as a
    // character.
    EXPECT_EQ(utf8ToCp437("\xC3"
                          "b"),
              "b");
    EXPECT_EQ(cp437ToUtf8(utf8ToCp437("Se\u00F1or Stra\u00DFe")), "Se\u00F1or Stra\u00DFe");
}

}  // namespace
}  // namespace vld
