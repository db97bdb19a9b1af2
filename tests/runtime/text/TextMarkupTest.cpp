/*
 * Parses markup into lines of styled spans and checks the text, the styles, the links and the
 * paragraph alignment that come out. Most tests start from one base style, which is what text
 * outside any tag must keep. Input that is not valid markup is tested as closely as valid input:
 * it must come through as text or leave the style alone, and must not stop the parser.
 */
#include "runtime/text/TextMarkup.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// The values are size, colour, bold and link; a link of -1 means that the text belongs to none.
const TextStyle BASE{20, 0x112233, false, -1};

// The document as "text|text/text" (spans by '|', hard lines by '/').
std::string shape(const TextDocument& doc) {
    // Separators go before an item, not after it, so empty lines show: "/x" is an empty line
    // followed by x. A document without lines and one with a single empty line both come out as an
    // empty string.
    std::string out;
    for (size_t l = 0; l < doc.lines.size(); ++l) {
        if (l) out += "/";
        for (size_t s = 0; s < doc.lines[l].spans.size(); ++s) {
            if (s) out += "|";
            out += doc.lines[l].spans[s].text;
        }
    }
    return out;
}

}  // namespace

TEST(TextMarkupTest, LinesAndSpans) {
    struct Case {
        const char* markup;
        const char* shape;
    };
    // A carriage return with its line feed is one break, and a paragraph begins a new line if text
    // stands before it. Unknown tags go but their content stays, while broken entities, lone angle
    // brackets and a tag that is never closed are kept as typed. Numeric entities become UTF-8:
    // 20013 is 0x4E2D, which gives the bytes e4 b8 ad.
    const Case cases[] = {
        {"plain", "plain"},
        {"a<br>b<br/>c", "a/b/c"},
        {"a\nb\r\nc\rd", "a/b/c/d"},
        {"<p>one</p><p>two</p>", "one/two"},
        {"lead<p>para</p>tail", "lead/para/tail"},
        {"<p></p><p>x</p>", "/x"},
        {"x<br>", "x/"},
        {"a<font color='#ff0000'>b</font>c", "a|b|c"},
        {"<b>bold</b><unknown attr=1>kept</unknown>", "bold|kept"},
        {"&lt;b&gt; &amp; &quot;q&quot; &apos;s&apos;", "<b> & \"q\" 's'"},
        {"&#20013;&#x6587;", "\xe4\xb8\xad\xe6\x96\x87"},
        {"&bogus; & &#xD800; &#;", "&bogus; & &#xD800; &#;"},
        {"a < b > c", "a < b > c"},
        {"open <font color='#fff' never closed", "open <font color='#fff' never closed"},
        {"x<!-- hidden -->y", "xy"},
        {"</b></font>stray closers", "stray closers"},
        {"tab\there", "tab here"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(shape(TextMarkup::parse(c.markup, BASE)), c.shape) << c.markup;
}

TEST(TextMarkupTest, StylesNestAndUnwind) {
    TextDocument doc = TextMarkup::parse(
        "<font color='#FF0000' size='30'>red <b>bold <font size='+2'>big</font></b> again</font> base", BASE);
    ASSERT_EQ(doc.lines.size(), 1u);
    const auto& spans = doc.lines[0].spans;
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].style, (TextStyle{30, 0xff0000, false, -1}));
    EXPECT_EQ(spans[1].style, (TextStyle{30, 0xff0000, true, -1}));
    // A signed size counts from the size around it, not from the base: 30 + 2 is 32, where the
    // base of 20 would have given 22.
    EXPECT_EQ(spans[2].style, (TextStyle{32, 0xff0000, true, -1}));
    EXPECT_EQ(spans[3].style, (TextStyle{30, 0xff0000, false, -1}));
    // Once the outer font tag closes, colour and size both go back to the base.
    EXPECT_EQ(spans[4].style, BASE);
}

TEST(TextMarkupTest, BadAttributeValuesKeepTheCurrentStyle) {
    TextDocument doc = TextMarkup::parse(
        "<font color='red' size='huge'>a</font><font color=#00FF00 size=9999>b</font><font "
        "color='0x0000ff'>c</font>",
        BASE);
    const auto& spans = doc.lines[0].spans;
    ASSERT_EQ(spans.size(), 3u);
    // Neither value can be read, so the tag changes nothing, but it still has to be matched by its
    // closing tag.
    EXPECT_EQ(spans[0].style, BASE);
    EXPECT_EQ(spans[1].style.color, 0x00ff00u);
    // A number that is too large is not thrown away like an unreadable one; it is brought down to
    // the largest size allowed.
    EXPECT_EQ(spans[1].style.size, 512);  // clamped
    EXPECT_EQ(spans[2].style.color, 0x0000ffu);
}

TEST(TextMarkupTest, AFieldsLimitKeepsMarkupSizesWithinIt) {
    TextDocument doc = TextMarkup::parse(
        "<font size='100000'>a</font><font size='+400'>b</font><font size='18'>c</font>", BASE, 30);
    const auto& spans = doc.lines[0].spans;
    // The limit applies to plain and signed sizes alike: 100000 and 20 + 400 both become 30. Their
    // styles are then equal, so the neighbouring texts join into one span.
    ASSERT_EQ(spans.size(), 2u);  // "a" and "b" alike, at the limit
    EXPECT_EQ(spans[0].text, "ab");
    EXPECT_EQ(spans[0].style.size, 30);
    EXPECT_EQ(spans[1].style.size, 18);
}

TEST(TextMarkupTest, LinksAndParagraphAlignment) {
    TextDocument doc = TextMarkup::parse(
        "<p align='right'>go <a href='event:open_city'>there</a></p><p>next <a href=\"event:x\">y</a> z</p>",
        BASE);
    ASSERT_EQ(doc.links, (std::vector<std::string>{"event:open_city", "event:x"}));
    ASSERT_EQ(doc.lines.size(), 2u);
    EXPECT_EQ(doc.lines[0].align, HAlign::Right);
    // A style holds the link's position in the document's list, not its target, and the numbering
    // runs on across paragraphs.
    EXPECT_EQ(doc.lines[0].spans[1].style.link, 0);
    // A paragraph that names no alignment leaves it unset, which differs from left: the field's
    // own alignment can then apply.
    EXPECT_EQ(doc.lines[1].align, std::nullopt);
    EXPECT_EQ(doc.lines[1].spans[1].style.link, 1);
    EXPECT_EQ(doc.lines[1].spans[2].style.link, -1);
}

TEST(TextMarkupTest, PlainTextKeepsMarkupCharacters) {
    // Plain text gives meaning to line breaks alone; tags and entities stay as typed.
    EXPECT_EQ(shape(TextMarkup::plain("<b>a&amp;</b>\nb", BASE)), "<b>a&amp;</b>/b");
    EXPECT_EQ(TextMarkup::escape("<a href='x'>&\""), "&lt;a href=&apos;x&apos;&gt;&amp;&quot;");
    // Escaped player text reads back as the same text.
    EXPECT_EQ(shape(TextMarkup::parse(TextMarkup::escape("<b>me & 'you'</b>"), BASE)), "<b>me & 'you'</b>");
}

TEST(TextMarkupTest, ArbitraryBytesNeverBreakTheParser) {
    std::string junk;
    // As 131 is odd, the low byte runs through all 256 values before it repeats, so the junk holds
    // zero bytes, angle brackets and broken UTF-8.
    for (int i = 0; i < 4000; ++i) junk.push_back(char((i * 131 + 7) % 256));
    // The tail adds a huge step down in size, attributes without values and a tag cut off by the
    // end of the input.
    junk += "<font size='-999'><a href=><p align=><br";
    TextDocument doc = TextMarkup::parse(junk, BASE);
    EXPECT_FALSE(doc.lines.empty());
}
