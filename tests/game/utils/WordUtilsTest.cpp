/*
 * Checks the list of forbidden words: masking them in text, refusing names that hold them, and
 * reading the list from the XML tree in Pools::languageWord. The analysed list is static and
 * outlives a change of the tree, so the tests call analysisWord after setting a new one. Both
 * statics are reset after each test.
 */
#include "game/utils/WordUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Pools.h"
#include "runtime/codec/XmlTree.h"

using game::WordUtils;

namespace {

class WordUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Several words hold characters with a meaning in regular expressions, and "(x" and "["
        // would not even compile as patterns, so they only work if matched literally. The last
        // word is in full-width letters.
        useWords(
            "<word>abc</word><word>bad</word><word>测试</word><word>.*</word>"
            "<word>a+b</word><word>(x</word><word>[</word><word>ｂａｄ</word>");
    }
    void TearDown() override {
        engine::Pools::resetForTests();
        WordUtils::resetForTests();
    }
    // Setting the tree alone would leave an earlier list in use, so the words are analysed again
    // at once.
    static void useWords(const std::string& children) {
        engine::Pools::languageWord =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<words>" + children + "</words>"));
        WordUtils::analysisWord();
    }
};

TEST_F(WordUtilsTest, MasksEveryListedWordLiterallyWithoutRegardToCase) {
    // Each hit becomes one mask whatever its length, so "badbad" gives two and "测试" gives one. The
    // ends of the text are trimmed, also when nothing is masked. Case is ignored for full-width
    // letters as well.
    const std::pair<const char*, const char*> cases[] = {
        {"xxABCxx", "xx*xx"},
        {"badbad", "**"},
        {"xbadx", "x*x"},
        {"BAD and Bad", "* and *"},
        {"  hello  ", "hello"},
        {"这是测试文本", "这是*文本"},
        {"a.*b", "a*b"},
        {"axyb", "axyb"},  // ".*" is no pattern
        {"aab", "aab"},
        {"1a+b2", "1*2"},
        {"(x)", "*)"},
        {"[[", "**"},
        {"ＢＡＤ", "*"},
        {"\xff bad \xfe", "\xff * \xfe"},  // bytes that are not UTF-8 stay as they were
        {"", ""},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(WordUtils::returnMaskText(text), masked) << text;
    EXPECT_EQ(WordUtils::returnMaskText("xbadx", "#"), "x#x");
    // An empty mask cuts the word out.
    EXPECT_EQ(WordUtils::returnMaskText("xbadx", ""), "xx");
}

TEST_F(WordUtilsTest, RefusesNamesThatAreNoXmlNameOrHoldAListedWord) {
    struct Case {
        const char* text;
        bool strict;
        bool ok;
    };
    // Listed words are refused in both modes; `strict` adds the rule for XML names. So spaces fail
    // only when strict, a digit or "·" may follow but not begin, and a colon is not accepted.
    // Spaces around the name are dropped first, which lets "  name  " pass. An empty text fails
    // only when strict.
    const Case cases[] = {
        {"1abc", true, false},       {"ab cd", true, false},      {"ab cd", false, true},
        {"_abd", true, true},        {"a-b.c", true, true},       {"勇敢的骑士", true, true},
        {"  name  ", true, true},    {"", true, false},           {"", false, true},
        {"a:b", true, false},        {"x·y", true, true},         {"·xy", true, false},
        {"〇号", true, true},        {"㐀", true, false},         {"é", true, true},
        {"ab\u3000cd", true, false}, {"ab\u3000cd", false, true}, {"\xff", true, false},
        {"xxABCxx", true, false},    {"xxABCxx", false, false},   {"我的测试号", false, false},
        {"a+b", false, false},       {"aab", false, true},        {"lord!", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordUtils::isTextOK(c.text, c.strict), c.ok) << c.text << " " << c.strict;
}

TEST_F(WordUtilsTest, LaterWordsSeeTheTextAsEarlierWordsLeftIt) {
    // Words are applied in list order to the same text: "bad" turns "badbad" into "**", which the
    // second word then masks as "*". In the other order "**" is not there yet when it is looked
    // for, so both masks stay.
    useWords("<word>bad</word><word>**</word>");
    EXPECT_EQ(WordUtils::returnMaskText("badbad"), "*");
    useWords("<word>**</word><word>bad</word>");
    EXPECT_EQ(WordUtils::returnMaskText("badbad"), "**");
}

TEST_F(WordUtilsTest, TheListComesFromTheWordTable) {
    useWords(
        "<word>one</word><!-- a note --><word><![CDATA[a<b]]></word><word></word><word>t<i>w</i>o</word>");
    // The comment is skipped, CDATA is taken as text, and text inside nested elements is joined,
    // giving "two". The empty word stays in the list.
    EXPECT_EQ(WordUtils::words(), (std::vector<std::string>{"one", "a<b", "", "two"}));
    EXPECT_EQ(WordUtils::returnMaskText("xa<by"), "x*y");
    EXPECT_TRUE(WordUtils::isTextOK("name")) << "an empty word refuses nothing";
    EXPECT_EQ(WordUtils::returnMaskText("name"), "name");

    // Without a tree the list is empty, yet trimming and the name rule still work: "a b" is
    // refused for its space.
    engine::Pools::languageWord.reset();
    WordUtils::analysisWord();
    EXPECT_TRUE(WordUtils::words().empty());
    EXPECT_TRUE(WordUtils::isTextOK("abc"));
    EXPECT_FALSE(WordUtils::isTextOK("a b"));
    EXPECT_EQ(WordUtils::returnMaskText("  bad  "), "bad");

    // Read on first use, kept until asked to read again.
    WordUtils::resetForTests();
    useWords("<word>first</word>");
    // Drops the analysed list but leaves the tree, so the next call has to read the words by
    // itself.
    WordUtils::resetForTests();
    EXPECT_FALSE(WordUtils::isTextOK("firstname"));
    // The new tree does not hold "first", but the name is still refused until analysisWord is
    // called. Its entries are not named `word`, so the element's name does not matter.
    engine::Pools::languageWord = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><w>second</w></w>"));
    EXPECT_FALSE(WordUtils::isTextOK("firstname"));
    WordUtils::analysisWord();
    EXPECT_TRUE(WordUtils::isTextOK("firstname"));
}

TEST_F(WordUtilsTest, ServerCodesLoseTheirSeparators) {
    // Only '=' and ';' are taken out; the second case shows that outer spaces are not trimmed.
    EXPECT_EQ(WordUtils::removeServerErrorCode("a=b;c"), "abc");
    EXPECT_EQ(WordUtils::removeServerErrorCode(" ;=; "), "  ");
}

}  // namespace
