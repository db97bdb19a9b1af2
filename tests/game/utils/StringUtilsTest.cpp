/*
 * Checks the text helpers one by one, by input and expected result. Many cases pass std::nullopt,
 * an absent text, which is expected to give a plain result instead of a failure. Lengths and
 * positions count characters and not bytes, as the Chinese samples show, while white space, digits
 * and word characters are the ASCII ones. The tests share no state, and only the last one looks at
 * the log.
 */
#include "game/utils/StringUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "runtime/app/Log.h"

using game::StringUtils;

namespace {

using Text = StringUtils::Text;

TEST(StringUtilsTest, FindsPiecesAroundASearchText) {
    struct Case {
        Text s;
        const char* c;
        const char* afterFirst;
        const char* afterLast;
        const char* beforeFirst;
        const char* beforeLast;
    };
    // Without a match all four give empty text and not the whole subject. The two-character
    // separator shows that the search text is skipped as a whole.
    const Case cases[] = {
        {"a/b/c", "/", "b/c", "c", "a", "a/b"}, {"a::b::c", "::", "b::c", "c", "a", "a::b"},
        {"abc", "/", "", "", "", ""},           {std::nullopt, "/", "", "", "", ""},
        {"城/堡", "/", "堡", "堡", "城", "城"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(StringUtils::afterFirst(k.s, k.c), k.afterFirst) << k.c;
        EXPECT_EQ(StringUtils::afterLast(k.s, k.c), k.afterLast) << k.c;
        EXPECT_EQ(StringUtils::beforeFirst(k.s, k.c), k.beforeFirst) << k.c;
        EXPECT_EQ(StringUtils::beforeLast(k.s, k.c), k.beforeLast) << k.c;
    }
    EXPECT_EQ(StringUtils::between("<a>text</a>", "<a>", "</a>"), "text");
    EXPECT_EQ(StringUtils::between("x]y[z]", "[", "]"), "z") << "the end after the start";
    EXPECT_EQ(StringUtils::between("abc", "[", "]"), "");
    EXPECT_EQ(StringUtils::between(std::nullopt, "[", "]"), "");
    EXPECT_TRUE(StringUtils::beginsWith("prefix", "pre"));
    // An absent text does not begin with anything, not even with the empty prefix.
    EXPECT_FALSE(StringUtils::beginsWith(std::nullopt, ""));
    EXPECT_TRUE(StringUtils::endsWith("file.png", ".png"));
    EXPECT_FALSE(StringUtils::endsWith("ab", "abc")) << "a text longer than the subject never ends it";
    EXPECT_FALSE(StringUtils::endsWith("png.x", "png"));
    EXPECT_TRUE(StringUtils::contains("abc", "b"));
    EXPECT_FALSE(StringUtils::contains(std::nullopt, "b"));
}

TEST(StringUtilsTest, WhiteSpaceIsTheFiveAsciiSpaces) {
    EXPECT_EQ(StringUtils::trim(" \t\r\n\f abc \n"), "abc");
    EXPECT_EQ(StringUtils::trim("\u3000abc\u3000"), "\u3000abc\u3000") << "the ideographic space stays";
    EXPECT_EQ(StringUtils::trimLeft("  a "), "a ");
    EXPECT_EQ(StringUtils::trimRight("  a "), "  a");
    EXPECT_EQ(StringUtils::trim(std::nullopt), "");
    EXPECT_EQ(StringUtils::removeExtraWhitespace("  a \t\n b   c  "), "a b c");
    EXPECT_TRUE(StringUtils::hasText(" x "));
    EXPECT_FALSE(StringUtils::hasText(" \t\n"));
    EXPECT_FALSE(StringUtils::hasText(std::nullopt));
    EXPECT_TRUE(StringUtils::isEmpty(""));
    EXPECT_TRUE(StringUtils::isEmpty(std::nullopt));
    EXPECT_FALSE(StringUtils::isEmpty(" "));
    // The blanks are not put back: the words come out last to first with nothing between them.
    EXPECT_EQ(StringUtils::reverseWords(" one two\tthree "), "threetwoone");
    // The underscore and the digit belong to the word, so two_2 counts once.
    EXPECT_EQ(StringUtils::wordCount("one, two_2 three!"), 3u);
    EXPECT_EQ(StringUtils::wordCount(std::nullopt), 0u);
}

TEST(StringUtilsTest, TruncatesBeforeASplitWord) {
    struct Case {
        Text s;
        uint32_t len;
        const char* suffix;
        const char* expected;
    };
    // At 8 there is room for 8 - 3 = 5 characters, "hello", and the blank after it shows that the
    // word is whole. For "abcdefgh" at 5 the two that fit would split the only word, so just the
    // suffix is left.
    const Case cases[] = {
        {"hello world", 8, "...", "hello..."},
        {"hi", 2, "...", "hi"},
        {"hello world", 9, "...", "hello..."},  // the kept "hello " loses its blank
        {"abcdefgh", 5, "...", "..."},
        {"ab.cdef", 6, "...", "ab...."},
        {"hello", 5, "...", "..."},  // the length holds the suffix          {"hello world", 3, "...", "..."},
        {"你好世界再见", 5, "...", "你好..."},
        {"abcdef", 4, "~", "~"},
        {std::nullopt, 4, "...", ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(StringUtils::truncate(k.s, k.len, k.suffix), k.expected)
            << (k.s ? *k.s : "null") << " " << k.len;
}

TEST(StringUtilsTest, NumbersAsTheGameWritesThem) {
    // A dot or an e needs a digit after it, and the whole text has to match, which rules out a
    // leading blank and the x in 0x1.
    const std::pair<Text, bool> cases[] = {
        {"12", true},   {"-1.5", true}, {"+.5", true}, {".5", true},  {"1e5", true},         {"2.5E-3", true},
        {"1.", false},  {"", false},    {"-", false},  {"1e", false}, {"1.2.3", false},      {" 1", false},
        {"0x1", false}, {"1e+", false}, {"e5", false}, {"٣", false},  {std::nullopt, false},
    };
    for (const auto& [text, numeric] : cases)
        EXPECT_EQ(StringUtils::isNumeric(text), numeric) << (text ? *text : "null");
}

TEST(StringUtilsTest, CaseHelpers) {
    EXPECT_EQ(StringUtils::capitalize("  hello world"), "Hello world");
    // With the flag each word is raised, and a hyphen starts a new word.
    EXPECT_EQ(StringUtils::capitalize("hello big-world", true), "Hello Big-World");
    EXPECT_EQ(StringUtils::capitalize("1st"), "1st");
    EXPECT_EQ(StringUtils::capitalize("été"), "été") << "é is no word character";
    EXPECT_EQ(StringUtils::capitalize(std::nullopt), "");
    // The rest is lowered, then the start of each sentence and a lone i are raised.
    EXPECT_EQ(StringUtils::properCase("HELLO THERE. i am"), "Hello there. I am");
    EXPECT_EQ(StringUtils::properCase("...why, i think it is"), "...Why, I think it is");
    EXPECT_EQ(StringUtils::properCase("it is in"), "It is in") << "only a standalone i";
    EXPECT_EQ(StringUtils::properCase("ÀB"), "àB") << "à is no word character";
    // Only the first word character changes, so the B stays. Below, the dashes are passed over to
    // reach X, and in 1a that character is a digit, which leaves the a alone.
    EXPECT_EQ(StringUtils::swapCase("aBc"), "ABc");
    EXPECT_EQ(StringUtils::swapCase("--Xy"), "--xy");
    EXPECT_EQ(StringUtils::swapCase("1a"), "1a");
}

TEST(StringUtilsTest, BlocksCutAfterTheLastDelimiter) {
    using Pieces = std::vector<std::string>;
    // The first window of 5 is "ab.cd", cut after its dot; the next one starts at the c. The
    // window "ef" holds no dot and is followed by an empty piece.
    EXPECT_EQ(StringUtils::block("ab.cd.ef", 5), (Pieces{"ab.", "cd.", "ef", ""}));
    EXPECT_EQ(StringUtils::block("ab.c", 2), (Pieces{"ab", "", ".", "c", ""}));
    EXPECT_EQ(StringUtils::block("abcdefgh.x", 6), (Pieces{"...", "", "gh.", "x", ""}));
    // A text without the delimiter, a zero length, an empty delimiter and an absent text all give
    // an empty list, so callers cannot count on a first piece.
    EXPECT_EQ(StringUtils::block("no delimiter", 5), Pieces{});
    EXPECT_EQ(StringUtils::block("a.b", 0), Pieces{});
    EXPECT_EQ(StringUtils::block("a.b", 3, ""), Pieces{});
    EXPECT_EQ(StringUtils::block(std::nullopt, 3), Pieces{});
}

TEST(StringUtilsTest, CharacterCountsAndDistances) {
    EXPECT_EQ(StringUtils::padLeft("7", "0", 3), "007");
    // The padding is added whole until the length is reached, so it can overshoot: 7, ab7, then
    // abab7 with five characters for a length of 4.
    EXPECT_EQ(StringUtils::padLeft("7", "ab", 4), "abab7");
    EXPECT_EQ(StringUtils::padRight("城", "-", 3), "城--");
    EXPECT_EQ(StringUtils::padLeft("long", "0", 2), "long");
    EXPECT_EQ(StringUtils::padLeft("x", "", 5), "x");
    EXPECT_EQ(StringUtils::padLeft(std::nullopt, "0", 2), "00");
    EXPECT_EQ(StringUtils::reverse("ab城"), "城ba");
    EXPECT_EQ(StringUtils::addStringSameChar("x", "-", 3), "x---");
    // The last argument picks the side: 1 puts the characters in front, the default behind.
    EXPECT_EQ(StringUtils::addStringSameChar("x", "-", 2, 1), "--x");
    EXPECT_EQ(StringUtils::addStringSameChar("x", "-", 0), "x");
    // In UTF-8 this character takes three bytes, so byte offsets would give 1 and 5. The next
    // check shows that a search text of two characters finds nothing.
    EXPECT_EQ(StringUtils::getCharAllIndex("a城b城", "城"), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(StringUtils::getCharAllIndex("abab", "ab").empty());
    // Three steps: k to s, e to i, and a g added at the end.
    EXPECT_EQ(StringUtils::editDistance("kitten", "sitting"), 3u);
    EXPECT_EQ(StringUtils::editDistance("城堡", "城市"), 1u);
    EXPECT_EQ(StringUtils::editDistance(std::nullopt, "abc"), 3u);
    // One change in four characters leaves 3 / 4, or 75 percent. Two texts without characters
    // count as fully alike.
    EXPECT_DOUBLE_EQ(StringUtils::similarity("abcd", "abce"), 75);
    EXPECT_DOUBLE_EQ(StringUtils::similarity("", std::nullopt), 100);
}

TEST(StringUtilsTest, EscapedSearchTextsKeepAnchorsAndAlternation) {
    EXPECT_EQ(StringUtils::escapePattern("a.b*(c)[d]{e}+?\\"), "a\\.b\\*\\(c\\)\\[d\\]\\{e\\}\\+\\?\\\\");
    // The dot is taken literally; as an open pattern it would match all five characters.
    EXPECT_EQ(StringUtils::countOf("a.b.c", "."), 2u);
    EXPECT_EQ(StringUtils::countOf("AbAB", "ab", false), 2u);
    EXPECT_EQ(StringUtils::countOf("AbAB", "ab"), 0u);
    // The bar keeps its meaning, so either word counts.
    EXPECT_EQ(StringUtils::countOf("cat dog", "cat|dog"), 2u);
    EXPECT_EQ(StringUtils::countOf(std::nullopt, "a"), 0u);
    EXPECT_EQ(StringUtils::remove("1+1=2", "+"), "11=2");
    EXPECT_EQ(StringUtils::remove("aXbxc", "x", false), "abc");
    // The caret holds the match to the start, so the second "abc" stays.
    EXPECT_EQ(StringUtils::remove("abcabc", "^abc"), "abc");
    EXPECT_EQ(StringUtils::remove(std::nullopt, "a"), "");
}

TEST(StringUtilsTest, QuotesAndStripsTags) {
    // Quotes and backslashes get a backslash in front, and each line-end character becomes a
    // backslash with r or n.
    EXPECT_EQ(StringUtils::quote("say \"hi\"\\\r\n"), "\"say \\\"hi\\\"\\\\\\r\\n\"");
    EXPECT_EQ(StringUtils::quote(std::nullopt), "\"\"");
    // A tag needs something between its brackets, so "<>" stays, while "< 2 >" is removed like
    // one. In "<<b>x" the match runs from the first bracket, and an unclosed tag is left alone.
    const std::pair<const char*, const char*> tags[] = {
        {"<b>bold</b>", "bold"}, {"a <br/> b", "a  b"}, {"1 < 2 > 0", "1  0"},      {"<> stays", "<> stays"},
        {"</>gone", "gone"},     {"<<b>x", "x"},        {"open <tag", "open <tag"},
    };
    for (const auto& [in, out] : tags) EXPECT_EQ(StringUtils::stripTags(in), out) << in;
}

TEST(StringUtilsTest, PointsFromCommaSeparatedWholeNumbers) {
    // Blanks in front are skipped and reading stops at the first character that does not fit a
    // whole number, so 12.7 gives 12 and -5px gives -5.
    rt::Point p = StringUtils::parsePoint(" 12.7, -5px");
    EXPECT_DOUBLE_EQ(p.x, 12);
    EXPECT_DOUBLE_EQ(p.y, -5);
    p = StringUtils::parsePoint("x,3");
    // A part without a number becomes NaN, which equals nothing, itself included, so it has to be
    // tested with isnan.
    EXPECT_TRUE(std::isnan(p.x));
    EXPECT_DOUBLE_EQ(p.y, 3);
    p = StringUtils::parsePoint("7");
    EXPECT_DOUBLE_EQ(p.x, 7);
    EXPECT_TRUE(std::isnan(p.y));
    EXPECT_TRUE(std::isnan(StringUtils::parsePoint(std::nullopt).x));
}

TEST(StringUtilsTest, MarkupBuildersEscapeTheTextTheyWrap) {
    struct Case {
        const char* text;
        uint32_t color;
        bool bold;
        int size;
        const char* markup;
    };
    // Colours are written in hex without leading zeros, so 0x00FF00 gives #ff00. A size of 0
    // leaves the size attribute out.
    const Case cases[] = {
        {"x", 255, false, 0, "<font color = '#ff'>x</font>"},
        {"x", 0xFF0000, false, 0, "<font color = '#ff0000'>x</font>"},
        {"x", 0x00FF00, true, 0, "<b><font color = '#ff00'>x</font></b>"},
        {"x", 0, false, 14, "<font color = '#0' size = '14'>x</font>"},
        {"x", 0xABCDEF, true, 20, "<b><font color = '#abcdef' size = '20'>x</font></b>"},
        {"<a href='event:x'>&\"", 1, false, 0,
         "<font color = '#1'>&lt;a href=&apos;event:x&apos;&gt;&amp;&quot;</font>"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::htmlColor(c.text, c.color, c.bold, c.size), c.markup);
    EXPECT_EQ(StringUtils::htmlLink("Bob", 0xFF, "player_7"),
              "<a href='event:player_7'><font color = '#ff'>Bob</font></a>");
    // The event name stands inside a quoted attribute. Unescaped, its apostrophe would end the
    // href and the rest would open a second link.
    EXPECT_EQ(StringUtils::htmlLink("<b>", 0xFF, "x'><a href='event:y"),
              "<a href='event:x&apos;&gt;&lt;a href=&apos;event:y'><font color = '#ff'>&lt;b&gt;</font></a>");
    EXPECT_EQ(
        StringUtils::replaceColor("win 5 of 5", "5"),
        "win <font color = '#ff0000' size = '12'>5</font> of <font color = '#ff0000' size = '12'>5</font>");
    // The search text is a pattern that matches "$1", but it is put in as written, so the
    // backslash shows and $1 is not read as a group.
    EXPECT_EQ(StringUtils::replaceColor("pay $1", "\\$1", 0xFF, 10),
              "pay <font color = '#ff' size = '10'>\\$1</font>");
}

TEST(StringUtilsTest, ReplaceFollowsTheRegularExpressionRules) {
    EXPECT_EQ(StringUtils::replace("<p>a</p><p>b</p>", "</?p>", ""), "ab");
    // Empty flags take away the default of replacing every match, so only the first a changes.
    EXPECT_EQ(StringUtils::replace("aaa", "a", "b", ""), "baa");
    // "$&" puts in the text that matched, so Cat keeps its capital.
    EXPECT_EQ(StringUtils::replace("Cat cat", "cat", "[$&]", "gi"), "[Cat] [cat]");
    EXPECT_EQ(StringUtils::replace("john smith", "(\\w+) (\\w+)", "$2, $1"), "smith, john");
    // The m flag lets the caret match after a line break too.
    EXPECT_EQ(StringUtils::replace("a\nb", "^b", "B", "gm"), "a\nB");
    // Has to exist before the call to catch its message. The unclosed group is no valid pattern,
    // so the text comes back unchanged and an error is logged.
    rt::LogCapture log;
    EXPECT_EQ(StringUtils::replace("text (", "(", "x"), "text (");
    EXPECT_TRUE(log.contains("[ERROR] "));
}

}  // namespace
