/*
 * Lays out text in a box and checks where lines break, how large the text becomes, where links lie
 * and which pixels are inked. Expected sizes are not fixed numbers but are measured with the same
 * fonts the renderer uses, so the tests follow the installed font. Link areas double as a probe
 * for positions, since they give the rectangle of a piece of text. The last tests turn to the font
 * manager itself: how it shares fonts, reports a missing one and measures the same text again.
 */
#include "runtime/text/TextRenderer.h"

#include <gtest/gtest.h>

#include "runtime/app/Log.h"
#include "runtime/text/FontManager.h"
#include "support/RenderTestSupport.h"

using namespace rt;

namespace {

// Each test gets a renderer with 20 pixel black text at the top left of a 400 by 200 box, and
// changes from there just what it is about.
class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        FontManager::resetForTests();
        TextFormat f;
        f.fontName = "ui";
        f.style = {20, 0x000000, false, -1};
        f.hAlign = HAlign::Left;
        f.vAlign = VAlign::Top;
        text.setFormat(f);
        text.setBox(400, 200);
    }
    void TearDown() override { FontManager::resetForTests(); }

    // Width of a text in the real font at 20 px.
    static double measure(const std::string& s, int size = 20, bool bold = false) {
        // Kerning is on because the layout's widths are compared with these for exact equality.
        return FontManager::getInstance().font("ui", size, bold)->measure(s, true);
    }
    static double lineHeight(int size = 20) {
        return FontManager::getInstance().font("ui", size, false)->height();
    }
    void setAlign(HAlign h, VAlign v) {
        // Works on a copy of the current format, so that font, size and colour stay as they were.
        TextFormat f = text.format();
        f.hAlign = h;
        f.vAlign = v;
        text.setFormat(f);
    }

    TextRenderer text;
};

}  // namespace

TEST_F(TextRendererTest, WrapsAtSpacesWhenTheLineIsFull) {
    double whole = measure("hello world");
    text.setText("hello world");
    // The box holds the text and both gutters with nothing to spare, so an exact fit must still
    // count as fitting.
    text.setBox(whole + 2 * TextRenderer::GUTTER, 100);
    EXPECT_EQ(text.numLines(), 1u);
    EXPECT_EQ(text.textWidth(), whole);

    // One pixel less is enough to send the second word down.
    text.setBox(whole + 2 * TextRenderer::GUTTER - 1, 100);
    EXPECT_EQ(text.numLines(), 2u);
    EXPECT_EQ(text.textWidth(), std::max(measure("hello"), measure("world")));  // the space is not counted
    EXPECT_EQ(text.textHeight(), 2 * lineHeight());

    text.setWordWrap(false);
    // The box is still too narrow, so the single line comes from the switch alone.
    EXPECT_EQ(text.numLines(), 1u);
}

TEST_F(TextRendererTest, ChineseWrapsBetweenAnyTwoCharacters) {
    double glyph = measure("中");
    // There is room for four characters, so the six below split into four and two.
    text.setBox(4 * glyph + 2 * TextRenderer::GUTTER, 100);
    text.setText("中文中文中文");
    EXPECT_EQ(text.numLines(), 2u);
    EXPECT_EQ(text.textWidth(), measure("中文中文"));

    text.setText("ab中文中文中");  // Latin then CJK: a break is allowed between them
    // The first line has room for the two letters and two characters, which leaves three for the
    // second.
    text.setBox(measure("ab") + 2 * glyph + 2 * TextRenderer::GUTTER, 100);
    EXPECT_EQ(text.numLines(), 2u);
}

// A closing mark never begins a line: the break comes before the character it
// follows, in one style or across a change of style.
TEST_F(TextRendererTest, AClosingMarkNeverBeginsALine) {
    const double glyph = measure("中");
    text.setBox(4 * glyph + 2 * TextRenderer::GUTTER, 100);
    for (const char* mark : {"。", "，", "、", "！", "？", "：", "；", "）", "」", "》"}) {
        SCOPED_TRACE(mark);
        text.setText(std::string("中文中文") + mark);
        EXPECT_EQ(text.numLines(), 2u);
        // Four characters fill the line and the mark would start the next one, so the break moves
        // back by one: three stay above, and the fourth goes down with its mark.
        EXPECT_EQ(text.textWidth(), measure("中文中")) << "the last character goes down with its mark";
        // The mark is now in a span of its own, so the rule has to look back over the span's edge
        // to find the character to take along.
        text.setHtmlText(std::string("中文中文<font color='#FF0000'>") + mark + "</font>");
        EXPECT_EQ(text.numLines(), 2u);
        EXPECT_EQ(text.textWidth(), measure("中文中"));
    }
    // An opening mark or a plain character still breaks anywhere.
    text.setText("中文中文（");
    // An opening mark may begin a line, so the first line keeps all four characters.
    EXPECT_EQ(text.textWidth(), measure("中文中文"));
}

TEST_F(TextRendererTest, WordsWiderThanTheLineBreakBetweenCharacters) {
    // The gutters leave 56 pixels for 26 letters without a space, so the layout has to break
    // inside the word.
    text.setBox(60, 100);
    text.setText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_GE(text.numLines(), 3u);
    EXPECT_LE(text.textWidth(), 60 - 2 * TextRenderer::GUTTER);
}

TEST_F(TextRendererTest, AlignsLinesInTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        double x, y;  // expected top-left of the text
    };
    double w = measure("hello"), h = lineHeight();
    // Text keeps 2 pixels from the edges, and centred text is rounded to whole pixels: a width of
    // 45 would give (400 - 45) / 2 = 177.5, hence x 178.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 2, 2},
        {HAlign::Center, VAlign::Center, std::round((400 - w) / 2), std::round((200 - h) / 2)},
        {HAlign::Right, VAlign::Bottom, 400 - 2 - w, 200 - 2 - h},
    };
    // The whole text is a link so that its area shows where the text was placed.
    text.setHtmlText("<a href='event:t'>hello</a>");
    for (const Case& c : cases) {
        setAlign(c.h, c.v);
        ASSERT_EQ(text.linkAreas().size(), 1u);
        EXPECT_EQ(text.linkAreas()[0].rect, (Rectangle{c.x, c.y, w, h}));
    }
}

TEST_F(TextRendererTest, ParagraphAlignmentOverridesTheField) {
    text.setHtmlText("<p align='right'><a href='event:r'>right</a></p><a href='event:l'>left</a>");
    ASSERT_EQ(text.linkAreas().size(), 2u);
    // The first paragraph goes right by its own attribute, while the text after it falls back to
    // the field's left alignment.
    EXPECT_EQ(text.linkAreas()[0].rect.right(), 400 - TextRenderer::GUTTER);
    EXPECT_EQ(text.linkAreas()[1].rect.x, TextRenderer::GUTTER);
}

TEST_F(TextRendererTest, AutoSizeGrowsTheBox) {
    std::string longText = "one two three four five six seven eight nine ten";
    struct Case {
        AutoSize mode;
        bool wraps, widthFollows, heightFollows;
    };
    // Wrapping needs a fixed width, so it stops in the two modes where the width follows the text.
    const Case cases[] = {
        {AutoSize::None, true, false, false},
        {AutoSize::Horizontal, false, true, false},
        {AutoSize::Vertical, true, false, true},
        {AutoSize::Both, false, true, true},
    };
    text.setText(longText);
    for (const Case& c : cases) {
        // The box is set again for each mode, because the previous one may have grown it.
        text.setBox(200, 10);
        text.setAutoSize(c.mode);
        SCOPED_TRACE(int(c.mode));
        EXPECT_EQ(text.numLines() > 1, c.wraps);
        // The 4 is the two gutters of 2 pixels; a side that does not follow the text keeps the
        // size asked for.
        EXPECT_EQ(text.width(), c.widthFollows ? text.textWidth() + 4 : 200);
        EXPECT_EQ(text.height(), c.heightFollows ? text.textHeight() + 4 : 10);
    }
}

TEST_F(TextRendererTest, MarkupSizesSetLineHeightsAndWidths) {
    text.setHtmlText("small<br><font size='40'>BIG</font> and small");
    EXPECT_EQ(text.numLines(), 2u);
    auto* big = FontManager::getInstance().font("ui", 40, false);
    auto* small = FontManager::getInstance().font("ui", 20, false);
    // The second line mixes two sizes on one baseline, so it takes the ascent of the large font
    // and the deeper of the two descents.
    EXPECT_EQ(text.textHeight(), lineHeight() + big->ascent() + std::max(big->descent(), small->descent()));
    // The second line is the wider one, and its width is the sum of its spans, each measured in
    // its own size.
    EXPECT_EQ(text.textWidth(), measure("BIG", 40) + measure(" and small"));
    text.setHtmlText("<b>hello world</b>");
    EXPECT_EQ(text.textWidth(), measure("hello world", 20, true));
}

TEST_F(TextRendererTest, LinksCoverTheirTextOnEveryLine) {
    double glyph = measure("中");
    // Three characters fit on a line, so the six break in the middle of the link: one plain and
    // two linked above, two linked and one plain below.
    text.setBox(3 * glyph + 4, 200);
    text.setHtmlText("中<a href='event:go'>文中文中</a>文");
    const auto& links = text.linkAreas();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].target, "event:go");
    // The first area starts one character in, and the second at the left gutter one line lower; a
    // single rectangle round both would also cover plain text.
    EXPECT_EQ(links[0].rect, (Rectangle{2 + glyph, 2, 2 * glyph, lineHeight()}));
    EXPECT_EQ(links[1].rect, (Rectangle{2, 2 + lineHeight(), 2 * glyph, lineHeight()}));
}

TEST_F(TextRendererTest, DrawsColoursOfTheMarkup) {
    text.setHtmlText("<font color='#ff0000' size='40'>■</font><font color='#0000ff' size='40'>■</font>");
    TextPixels p = text.rasterize();
    ASSERT_EQ(p.boxWidth, 400);
    ASSERT_EQ(p.boxHeight, 200);
    double square = measure("■", 40);
    // Gutter plus ascent is the baseline, and 12 pixels above it the row runs through the squares.
    int midY = 2 + FontManager::getInstance().font("ui", 40, false)->ascent() - 12;
    EXPECT_TRUE(testsupport::colorNear(p.pixel(int(2 + square / 2), midY), 0xff0000ff, 2));
    // The second square begins one width further on, so its middle is at 1.5 widths past the
    // gutter.
    EXPECT_TRUE(testsupport::colorNear(p.pixel(int(2 + square * 1.5), midY), 0x0000ffff, 2));
    EXPECT_EQ(p.alpha(300, 150), 0);
}

TEST_F(TextRendererTest, ScaleDrawsSharperWithTheSameLayout) {
    text.setText("hello");
    double w1 = text.textWidth();
    TextPixels p1 = text.rasterize();
    text.setScale(2);
    // The width is still given in unscaled units; it may differ by a pixel because the font is
    // measured at another size.
    EXPECT_NEAR(text.textWidth(), w1, 1.0);
    TextPixels p2 = text.rasterize();
    // The box of the drawing counts scaled pixels, so 400 becomes 800.
    EXPECT_EQ(p2.boxWidth, 2 * p1.boxWidth);
    EXPECT_EQ(p2.boxHeight, 2 * p1.boxHeight);
}

TEST_F(TextRendererTest, ATextsPixelsAreWhatItsGlyphsInkWhateverItsBox) {
    text.setText("Lv.12");
    for (const HAlign align : {HAlign::Left, HAlign::Right}) {
        setAlign(align, VAlign::Top);
        // The tight box gives the reference to which the wide ones are compared.
        text.setBox(60, 30);
        const TextPixels tight = text.rasterize();
        ASSERT_FALSE(tight.pixels.rgba.empty());
        // The pixels cover the inked part and not the box, so their size is bounded by the text.
        EXPECT_LE(tight.pixels.width, int(text.textWidth()) + 1);
        EXPECT_LE(tight.pixels.height, int(lineHeight()));
        for (const double box : {550.0, 5000.0}) {
            SCOPED_TRACE(::testing::Message() << box << (align == HAlign::Left ? " left" : " right"));
            text.setBox(box, 30);
            const TextPixels p = text.rasterize();
            EXPECT_EQ(p.boxWidth, int(box));
            EXPECT_EQ(p.pixels.width, tight.pixels.width);
            EXPECT_EQ(p.pixels.height, tight.pixels.height);
            EXPECT_EQ(p.pixels.rgba, tight.pixels.rgba);
            // Right-aligned, the text moves with the box's right edge.
            EXPECT_EQ(p.x, tight.x + (align == HAlign::Left ? 0 : int(box) - 60));
            EXPECT_EQ(p.y, tight.y);
        }
    }
    setAlign(HAlign::Left, VAlign::Top);
    text.setText("   ");
    EXPECT_TRUE(text.rasterize().pixels.rgba.empty()) << "spaces ink nothing";
}

TEST_F(TextRendererTest, EmptyTextTinyFontsAndHugeBoxesAreHarmless) {
    text.setText("");
    EXPECT_EQ(text.textWidth(), 0);
    EXPECT_EQ(text.textHeight(), 0);
    // An empty text has no lines at all, not one empty line.
    EXPECT_EQ(text.numLines(), 0u);

    TextFormat f = text.format();
    // At size 0 there is no font to draw with, so the text must take no width and leave no ink.
    f.style.size = 0;
    text.setFormat(f);
    text.setText("invisible");
    EXPECT_EQ(text.textWidth(), 0);
    EXPECT_EQ(text.rasterize().alpha(10, 10), 0);

    text.setBox(100000, 100000);
    TextPixels p = text.rasterize();
    // Each side of the box is cut to the largest texture side, and since nothing is inked no
    // pixels are held for it.
    EXPECT_EQ(p.boxWidth, TextRenderer::MAX_TEXTURE_SIDE);
    EXPECT_EQ(p.boxHeight, TextRenderer::MAX_TEXTURE_SIDE);
    EXPECT_TRUE(p.pixels.rgba.empty()) << "nothing is inked";

    // A negative side and one that is not a number count as 0.
    text.setBox(-5, std::nan(""));
    EXPECT_EQ(text.rasterize().boxWidth, 0);
}

TEST_F(TextRendererTest, AMissingFontIsReportedOnceAndDrawsNothing) {
    // The capture starts before the first layout, because that is when the missing font is looked
    // up and reported.
    LogCapture log;
    FontManager::getInstance().setDefaultFace({"/nonexistent/font.ttc", "Nothing", ""});
    text.setText("abc");
    EXPECT_EQ(text.textWidth(), 0);
    // A new text asks for the font again, which must fail quietly this time.
    text.setText("def");
    EXPECT_EQ(text.textWidth(), 0);
    EXPECT_EQ(log.count("[ERROR] "), 1u);
}

TEST_F(TextRendererTest, EachFaceOpensOncePerSizeWhateverTheNames) {
    FontManager& fonts = FontManager::getInstance();
    // Fonts are compared by pointer below, since what matters is that the very same object is
    // handed out.
    Font* ui = fonts.font("ui", 20, false);
    ASSERT_TRUE(ui);
    // Unknown names draw in the UI font: the same font, not another copy of it.
    EXPECT_EQ(fonts.font("Verdana", 20, false), ui);
    EXPECT_EQ(fonts.font("ui", 20, false), ui);
    // Size and weight are part of what tells fonts apart, so a change in either gives another
    // object.
    EXPECT_NE(fonts.font("Verdana", 21, false), ui);
    EXPECT_NE(fonts.font("Verdana", 20, true), ui);
    // A name given a face of its own draws in that; the others keep theirs.
    fonts.registerFont("title", {FontManager::DEFAULT_BOLD_FONT_PATH, FontManager::DEFAULT_FAMILY, ""});
    Font* title = fonts.font("title", 20, false);
    ASSERT_TRUE(title);
    EXPECT_NE(title, ui);
    EXPECT_EQ(fonts.font("ui", 20, false), ui);
}

TEST_F(TextRendererTest, AWidthMeasuredAgainIsTheOneAFreshFontMeasures) {
    // Kerning pairs, Chinese and a mix, each measured with and without kerning in turn.
    const std::vector<std::string> texts = {"AVAWAY To", "抵制不良游戏，拒绝盗版游戏。", "Wi 你好 AV", "T"};
    struct Widths {
        int plain = 0, kerned = 0;
    };
    std::vector<Widths> fresh;
    for (const std::string& t : texts) {
        FontManager::resetForTests();
        Font* font = FontManager::getInstance().font("ui", 20, false);
        ASSERT_TRUE(font);
        Widths w;
        w.kerned = font->measure(t, true);
        // A second reset keeps the plain width from being taken from anything the kerned
        // measurement left behind.
        FontManager::resetForTests();
        w.plain = FontManager::getInstance().font("ui", 20, false)->measure(t, false);
        fresh.push_back(w);
    }
    FontManager::resetForTests();
    Font* font = FontManager::getInstance().font("ui", 20, false);
    ASSERT_TRUE(font);
    // Measures plain, kerned and plain again, so a width kept for one way and handed out for the
    // other would show.
    auto expectFresh = [&] {
        for (size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts[i]);
            EXPECT_EQ(font->measure(texts[i], false), fresh[i].plain);
            EXPECT_EQ(font->measure(texts[i], true), fresh[i].kerned);
            EXPECT_EQ(font->measure(texts[i], false), fresh[i].plain);
        }
    };
    expectFresh();
    // Many other texts in between, past what is kept.
    std::string other;
    // The text grows by a letter each time, so no two are alike, and kerning alternates so that
    // widths of both kinds are kept and pushed out.
    for (int i = 0; i < 1500; ++i) font->measure(other += char('a' + i % 26), i % 2 == 0);
    // The first texts may have been dropped by now, and measuring them anew must give the same
    // widths as before.
    expectFresh();
}
