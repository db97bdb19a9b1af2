/*
 * Checks how a text field picks its font size from its height and keeps plain text and HTML apart.
 * The field remembers which kind it was last given, and each later layout, after a change of size
 * or colour, renders it the same way. Text widths serve as the probe, since tags shown literally
 * take more room than tags read as markup. The background skin and the fixed UI font are covered
 * as well.
 */
#include <gtest/gtest.h>

#include "engine/display/JTextField.h"
#include "engine/display/STextField.h"
#include "engine/font/FontLibrary.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

using namespace engine;

namespace {

TEST(JTextFieldTest, FontSizeFollowsTheHeight) {
    // The size stops at 22 for tall fields. Below that it is about half the height, but 30 gives
    // 14, not 15, and 3 gives 0.
    const std::pair<double, double> cases[] = {{50, 22}, {44, 22}, {40, 20}, {30, 14},
                                               {20, 10}, {3, 0},   {0, 0}};
    for (const auto& [height, size] : cases) {
        JTextField field(100, height, "x");
        EXPECT_EQ(field.fontSize(), size) << height;
    }
    JTextField field(100, 30, "x");
    EXPECT_EQ(field.fontName(), FontLibrary::fontName());
    EXPECT_EQ(field.color(), 0x49200Cu);
    EXPECT_EQ(field.hAlign(), rt::HAlign::Center);
    EXPECT_EQ(field.vAlign(), rt::VAlign::Center);
}

// A player's name or line set as plain text is never read as markup, however
// the field is sized afterwards.
TEST(JTextFieldTest, PlainTextStaysPlainWhenTheSizeChanges) {
    JTextField field(300, 40, "<b>ab</b>");
    EXPECT_EQ(field.htmlText(), "<b>ab</b>");
    double literal = field.textWidth();  // the tags are shown as they are
    field.setWidth(310);
    field.setHeight(44);
    EXPECT_FALSE(field.rendersHtml());
    EXPECT_DOUBLE_EQ(field.textWidth(), literal);

    field.setHtmlText("<b>ab</b>x");
    double html = field.textWidth();
    // Nine literal characters and more stood there before; as markup only "abx" is left, so the
    // width must shrink.
    EXPECT_LT(html, literal);
    field.setWidth(320);  // an html text is laid out as HTML again
    EXPECT_TRUE(field.rendersHtml());
    EXPECT_DOUBLE_EQ(field.textWidth(), html);
}

TEST(JTextFieldTest, HtmlTextStaysHtmlThroughLaterLayouts) {
    JTextField field(300, 40);
    field.setHtmlText("<font color='#ff0000'>ab</font>");
    double width = field.textWidth();
    field.setColor(0x00ff00);  // lays the text out again
    EXPECT_DOUBLE_EQ(field.textWidth(), width);
    field.setText("<b>ab</b>");
    EXPECT_FALSE(field.rendersHtml());
    EXPECT_GT(field.textWidth(), width);

    // The comparison looks at the string alone, so an equal string does not switch a plain field
    // to HTML.
    field.setHtmlText("<b>ab</b>");  // equal to the held text: nothing changes
    EXPECT_FALSE(field.rendersHtml());
    field.setHtmlText("");
    EXPECT_EQ(field.text(), "");
}

TEST(JTextFieldTest, TheSamePlainTextAgainAsksForNoRedraw) {
    auto stage = std::make_shared<rt::Stage>(400, 100);
    auto field = std::make_shared<JTextField>(300, 40, "loading");
    stage->addChild(field);
    // Clears the redraw request left by adding the field, so that the next check sees only what
    // setText() causes.
    stage->markDrawn();
    field->setText("loading");
    EXPECT_FALSE(stage->requiresRedraw());
    field->setText("loaded");
    EXPECT_TRUE(stage->requiresRedraw());

    // Shown as HTML: the same text again, set plainly, is plain once more.
    field->setHtmlText("<b>ab</b>");
    ASSERT_TRUE(field->rendersHtml());
    stage->markDrawn();
    // The string is equal but the kind is not, so here setText() has to lay the text out again.
    field->setText("<b>ab</b>");
    EXPECT_FALSE(field->rendersHtml());
    EXPECT_TRUE(stage->requiresRedraw());
}

TEST(JTextFieldTest, BackgroundTakesTheSizeTheFieldWasMadeWith) {
    JTextField field(200, 40, "hello");
    // Narrowing the field first shows which size counts: the background still gets 200, not 120.
    field.setWidth(120);
    auto background = std::make_shared<rt::Quad>(10, 10);
    field.setBgSkin(background);
    EXPECT_DOUBLE_EQ(background->width(), 200);
    EXPECT_DOUBLE_EQ(background->height(), 40);
    EXPECT_EQ(field.getChildAt(0), background);
    EXPECT_EQ(field.autoSize(), rt::AutoSize::Vertical);
    // The moves add up instead of setting a position: 0 + 3 + 1 = 4 and 0 - 2 + 1 = -1.
    field.moveBgTo(3, -2);
    field.moveBgTo(1, 1);
    EXPECT_DOUBLE_EQ(background->x(), 4);
    EXPECT_DOUBLE_EQ(background->y(), -1);

    auto replacement = std::make_shared<rt::Quad>(1, 1);
    field.setBgSkin(replacement, rt::AutoSize::None);
    EXPECT_EQ(field.numChildren(), 1);
    // The field owns its background and disposes the old one when a new one is set.
    EXPECT_TRUE(background->isDisposed());

    field.dispose();
    EXPECT_EQ(field.bg(), nullptr);
    EXPECT_TRUE(replacement->isDisposed());
}

TEST(JTextFieldTest, MovingAMissingBackgroundIsMisuse) {
    JTextField field(100, 30);
    EXPECT_THROW(field.moveBgTo(1, 1), std::logic_error);
}

TEST(STextFieldTest, AlwaysTheUiFont) {
    // The font name passed in is ignored, while size, colour and bold are kept.
    STextField field(100, 20, "abc", "Arial", 16, 0x123456, true);
    EXPECT_EQ(field.fontName(), FontLibrary::fontName());
    EXPECT_EQ(field.fontSize(), 16);
    EXPECT_EQ(field.color(), 0x123456u);
    EXPECT_TRUE(field.bold());
}

}  // namespace
