/*
 * Drives text fields on a 400 by 200 stage through drawing, resizing, hit testing and taps, and
 * checks both what they report and the pixels they leave. Drawing goes through an offscreen target
 * that renders the whole stage, and touches go through a processor bound to the same stage.
 * Expected text widths come from the font manager, so the tests hold for whichever UI font is
 * installed. The font manager and the content scale outlive a single field, which is why the
 * fixture puts both back before each test.
 */
#include "runtime/text/TextField.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchProcessor.h"
#include "runtime/text/FontManager.h"
#include "support/RenderTestSupport.h"

using namespace rt;

namespace {

// A field that renders its text as markup in the formatting step and keeps
// the laid-out size, as the game's own text field does.
class MarkupField : public TextField {
public:
    using TextField::TextField;
    // Counts the runs of the formatting step, which is how a test tells a fresh layout from a
    // reused one.
    int formats = 0;
    double seenWidth = 0, seenHeight = 0;

protected:
    void formatText(TextRenderer& renderer) override {
        ++formats;
        renderer.setHtmlText(text());
        // The sizes are read after the markup is set, so they describe the marked-up text and not
        // its raw characters.
        seenWidth = renderer.textWidth();
        seenHeight = renderer.textHeight();
    }
};

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        FontManager::resetForTests();
        // The scale is static, hence shared by all fields, and a value left by another test would
        // change what is drawn here.
        TextField::setContentScale(1.0);
    }
    void TearDown() override {
        stage->dispose();
        FontManager::resetForTests();
    }

    void draw() { target.render(*stage); }
    // Presses and lifts touch 0 at one point of the stage. Time advances after each phase, so the
    // processor handles the press and the release as two separate steps.
    void tap(double x, double y) {
        touch.enqueue(0, TouchPhase::BEGAN, x, y);
        touch.advanceTime(0.01);
        touch.enqueue(0, TouchPhase::ENDED, x, y);
        touch.advanceTime(0.01);
    }

    // The stage is declared before the touch processor because members are built in this order and
    // the processor takes the stage.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 200);
    TouchProcessor touch{stage};
    testsupport::OffscreenRender target{400, 200};
};

}  // namespace

TEST_F(TextFieldTest, FormatsAgainOnlyAfterAChange) {
    auto field = stage->addChild(std::make_shared<MarkupField>(300, 40, "<b>hello</b>", "ui", 20));
    draw();
    // Nothing changed since the first drawing, so this one must reuse the layout and leave the
    // count at 1.
    draw();
    EXPECT_EQ(field->formats, 1);
    // The tags make the text bold and add no width: the field must be as wide as the bare word in
    // the bold font.
    EXPECT_EQ(field->seenWidth, FontManager::getInstance().font("ui", 20, true)->measure("hello", true));
    EXPECT_EQ(field->seenHeight, FontManager::getInstance().font("ui", 20, true)->height());
    EXPECT_EQ(field->textWidth(), field->seenWidth);

    struct Change {
        const char* what;
        std::function<void(MarkupField&)> apply;
        bool formatsAgain;
    };
    // The changes pile up on one field, so their order matters. The first two repeat the text and
    // the colour the field already has, black being what it gets when none is given, and must not
    // format again.
    const Change changes[] = {
        {"same text", [](MarkupField& f) { f.setText("<b>hello</b>"); }, false},
        {"same colour", [](MarkupField& f) { f.setColor(0x000000); }, false},
        {"moved", [](MarkupField& f) { f.setX(10); }, false},
        {"text", [](MarkupField& f) { f.setText("hello"); }, true},
        {"colour", [](MarkupField& f) { f.setColor(0xff0000); }, true},
        {"size", [](MarkupField& f) { f.setFontSize(30); }, true},
        {"bold", [](MarkupField& f) { f.setBold(true); }, true},
        {"width", [](MarkupField& f) { f.setWidth(250); }, true},
        {"alignment", [](MarkupField& f) { f.setHAlign(HAlign::Right); }, true},
        {"auto size", [](MarkupField& f) { f.setAutoSize(AutoSize::Vertical); }, true},
    };
    for (const Change& c : changes) {
        // The count is taken afresh for each change, so that formatting caused by an earlier one
        // is not charged to it.
        int before = field->formats;
        c.apply(*field);
        draw();
        EXPECT_EQ(field->formats - before, c.formatsAgain ? 1 : 0) << c.what;
    }
}

TEST_F(TextFieldTest, SizeSettersResizeTheBoxAndAutoSizeFollowsTheText) {
    auto field =
        stage->addChild(std::make_shared<TextField>(100, 20, "one two three four five six", "ui", 20));
    // Setting the width changes the box the text is laid out in and leaves the scale at 1, so the
    // letters are not stretched.
    field->setWidth(150);
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->width(), 150);
    field->setAutoSize(AutoSize::Vertical);
    EXPECT_EQ(field->width(), 150);
    // The 4 is a gutter of two pixels above the text and two below it.
    EXPECT_EQ(field->height(), field->textHeight() + 4);
    EXPECT_GT(field->textHeight(), 40);  // wrapped onto several lines
    field->setAutoSize(AutoSize::Horizontal);
    EXPECT_EQ(field->width(), field->textWidth() + 4);
    // The height is 20 again, as given at construction: following the text replaced it for a while
    // but did not forget it.
    EXPECT_EQ(field->height(), 20);
    field->setScaleX(2);
    // The width is seen from the parent, so a scale of 2 doubles the gutters along with the text.
    EXPECT_EQ(field->width(), 2 * (field->textWidth() + 4));  // bounds in the parent
}

TEST_F(TextFieldTest, ChildrenDrawBelowTheTextAndTakeTouchesAboveIt) {
    auto field = stage->addChild(std::make_shared<TextField>(200, 40, "■■■", "ui", 30, 0xffffff));
    field->setHAlign(HAlign::Left);
    auto background = std::make_shared<Quad>(200, 40, 0x0000ff);
    // Index 0 puts the quad behind any other child; the field's own text is still drawn over it.
    field->addChildAt(background, 0);
    draw();
    EXPECT_TRUE(testsupport::colorNear(target.pixel(12, 20), 0xffffffff, 30));  // text over its background
    EXPECT_TRUE(testsupport::colorNear(target.pixel(190, 20), 0x0000ffff));
    // The quad is drawn below the text, yet as a child it takes the touch before the field does.
    EXPECT_EQ(stage->hitTest({190, 20}), background.get());
    background->setTouchable(false);
    // With the quad out of the way the field itself is hit, even at x 190 where it has no text;
    // past its width of 200 the stage is.
    EXPECT_EQ(stage->hitTest({190, 20}), field.get());
    EXPECT_EQ(stage->hitTest({250, 20}), stage.get());
    EXPECT_EQ(field->getBounds(stage.get()), (Rectangle{0, 0, 200, 40}));
}

TEST_F(TextFieldTest, TappingALinkDispatchesItsEvent) {
    auto field = stage->addChild(std::make_shared<MarkupField>(
        400, 40, "see <a href='event:openCity'>city</a> or <a href='http://example.com'>web</a>", "ui", 20));
    field->setHAlign(HAlign::Left);
    field->setY(50);
    std::vector<std::string> links;
    // The listener sits on the stage, not on the field, so the event must travel up from the field
    // to be heard.
    stage->addEventListener(TextField::LINK, [&](Event& e) {
        ASSERT_TRUE(e.dataAs<std::string>());
        links.push_back(*e.dataAs<std::string>());
    });
    draw();
    auto* font = FontManager::getInstance().font("ui", 20, false);
    // The 2 is the left gutter and the 5 leads a little way into the link's first letter. Kerning
    // is on, as in the layout, so the sum lands where the word is drawn.
    double cityX = 2 + font->measure("see ", true) + 5;
    double webX = 2 + font->measure("see city or ", true) + 5;
    tap(cityX, 60);
    tap(2, 60);     // plain text
    tap(webX, 60);  // not an event link: nothing
    // Three taps leave one entry, and it holds the link without its event: prefix.
    EXPECT_EQ(links, std::vector<std::string>{"openCity"});

    // A touch that began on the link and ended elsewhere is no tap.
    touch.enqueue(0, TouchPhase::BEGAN, cityX, 60);
    touch.advanceTime(0.01);
    touch.enqueue(0, TouchPhase::MOVED, 300, 150);
    touch.advanceTime(0.01);
    touch.enqueue(0, TouchPhase::ENDED, 300, 150);
    touch.advanceTime(0.01);
    EXPECT_EQ(links.size(), 1u);
}

TEST_F(TextFieldTest, DisposedFieldsDrawNothingAndBadSizesAreHarmless) {
    // A negative width and a width that is not a number must both end up as usable boxes, so the
    // field can be drawn before it gets real sizes.
    auto field = stage->addChild(std::make_shared<TextField>(-10, std::nan(""), "x", "ui", -5));
    EXPECT_EQ(field->width(), 0);
    draw();
    field->setWidth(100);
    field->setHeight(30);
    field->setFontSize(20);
    field->setColor(0xffffff);
    draw();
    // The bad values left no lasting mark: once sizes and colour are set, the text is laid out as
    // usual.
    EXPECT_GT(field->textWidth(), 0);
    field->dispose();
    // A second dispose must do nothing, since an owner and its parent may both call it.
    field->dispose();
    draw();
    // The point lies inside the field's box of 100 by 30, where just the black of the stage may
    // remain.
    EXPECT_TRUE(testsupport::colorNear(target.pixel(50, 15), 0x000000ff));
    EXPECT_THROW(TextField::setContentScale(0), std::invalid_argument);
}

TEST_F(TextFieldTest, ATextDrawsWhereItStandsInItsBoxWhateverTheBoxsSize) {
    // The same text, right-aligned in a wide box and left-aligned in a box
    // that ends where the wide one does: the same pixels on the stage.
    auto measuring = std::make_shared<TextField>(100, 30, "Lv.12", "ui", 18, 0xffffff);
    // The narrowest box that holds the text, measured on a field that was never put on the stage.
    const double width = measuring->textWidth() + 2 * TextRenderer::GUTTER;
    // At x 10 the wide boxes end at 70 and 390, both within the stage's 400 pixels.
    for (const double wide : {60.0, 380.0}) {
        SCOPED_TRACE(wide);
        auto right = stage->addChild(std::make_shared<TextField>(wide, 30, "Lv.12", "ui", 18, 0xffffff));
        right->setHAlign(HAlign::Right);
        right->setX(10);
        right->setY(20);
        draw();
        const PixelData inWide = target.pixels();
        // The wide field must go before the tight one is drawn, or the second picture would hold
        // both texts.
        right->removeFromParent();
        auto tight = stage->addChild(std::make_shared<TextField>(width, 30, "Lv.12", "ui", 18, 0xffffff));
        // Lines up the right edges: were the tight box 48 wide, it would start at 10 + 60 - 48 =
        // 22 and end at 70 like the wide one.
        tight->setX(10 + wide - width);
        tight->setY(20);
        draw();
        tight->removeFromParent();
        EXPECT_EQ(inWide.rgba, target.pixels().rgba);
        // Two blank stages would be equal too, so more than one colour must be present.
        EXPECT_GT(target.sampledColours(1), 1u) << "the text was drawn";
    }
}
