/*
 * Checks the mapping between capitals and small letters, first for single code points and then for
 * whole strings, and how bytes that are not valid UTF-8 pass through. Such a byte becomes a
 * character of its own that remembers its offset and length, which lets text be changed around it
 * without loss.
 */
#include "game/data/text/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

using game::Utf8Text;

namespace {

TEST(Utf8TextTest, CapitalsAndSmallLettersMapBothWays) {
    // The distance between the two letters varies: 0x20 for A, 1 for 0x0100, 0x50 for 0x0400, and
    // for 0x0178 the small letter even lies lower, at 0x00FF. No single offset would pass.
    const std::pair<char32_t, char32_t> pairs[] = {
        {'A', 'a'},       {0x00C0, 0x00E0}, {0x00DE, 0x00FE}, {0x0100, 0x0101}, {0x0139, 0x013A},
        {0x017D, 0x017E}, {0x0178, 0x00FF}, {0x0386, 0x03AC}, {0x038F, 0x03CE}, {0x0391, 0x03B1},
        {0x0400, 0x0450}, {0x0410, 0x0430}, {0x04C1, 0x04C2}, {0x0531, 0x0561}, {0x1E00, 0x1E01},
        {0x1EF8, 0x1EF9}, {0xFF21, 0xFF41}, {0xFF3A, 0xFF5A},
    };
    for (const auto& [upper, lower] : pairs) {
        EXPECT_EQ(Utf8Text::toLower(upper), lower) << uint32_t(upper);
        EXPECT_EQ(Utf8Text::toUpper(lower), upper) << uint32_t(lower);
    }
    // 0x00D7 and 0x00F7 are the signs for times and divide. They sit among letters that are 0x20
    // apart, so a plain range test would wrongly turn one into the other.
    for (char32_t none :
         {U'1', U'_', char32_t(0x00D7), char32_t(0x00F7), char32_t(0x0138), char32_t(0x4E00)}) {
        EXPECT_EQ(Utf8Text::toLower(none), none) << uint32_t(none);
        EXPECT_EQ(Utf8Text::toUpper(none), none) << uint32_t(none);
    }
    // Every mapping goes back to where it came from (but for the dotted and dotless i).
    for (char32_t c = 0; c < 0x2000; ++c) {
        // The long s and the final sigma are left out too: their capitals S and Σ go back to the
        // ordinary s and σ, not to them.
        if (c == 0x0130 || c == 0x0131 || c == 0x017F || c == 0x03C2) continue;
        if (Utf8Text::toLower(c) != c) {
            EXPECT_EQ(Utf8Text::toUpper(Utf8Text::toLower(c)), c) << uint32_t(c);
        }
        if (Utf8Text::toUpper(c) != c) {
            EXPECT_EQ(Utf8Text::toLower(Utf8Text::toUpper(c)), c) << uint32_t(c);
        }
    }
}

TEST(Utf8TextTest, MalformedBytesCountAsOneCharacterAndStayInPlace) {
    auto chars = Utf8Text::chars("a\xff城");
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[1].code, 0xFFFDu);
    EXPECT_EQ(chars[1].length, 1u);
    // The bad byte takes one place in the source, so 城 starts at 2, after 'a' at 0 and the byte at
    // 1.
    EXPECT_EQ(chars[2].offset, 2u);
    // 0xC3 opens a two-byte sequence, but the text ends there, so it is kept as it is like 0xFF.
    EXPECT_EQ(Utf8Text::toLowerCase("AB\xff\xc3"), "ab\xff\xc3");
    // One character maps to one character, so ß does not grow into SS.
    EXPECT_EQ(Utf8Text::toUpperCase("straße ÿ"), "STRAßE Ÿ");
    EXPECT_EQ(Utf8Text::encode(Utf8Text::decode("城堡 x")), "城堡 x");
}

}  // namespace
