/*
 * Drives a progress bar through a value, a range, paddings and skins, and reads the result off the
 * skins' sizes, visibility and place in the child list. Writing a value is the step that lays the
 * bar out: it limits the value to the range, sizes the fill and renews the text, so changes to the
 * range, the maximum mode or the fill show only once a different value follows. Plain quads serve
 * as skins, and the one special skin has a least width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "runtime/display/Quad.h"

using engine::JProgressBar;

namespace {

// A fill that cannot get narrower than its two rounded ends, as a scale-9 fill.
class EndsSkin : public rt::Quad {
public:
    explicit EndsSkin(double height) : rt::Quad(30, height) {}
    // Requests below 12 are raised to 12, so a bar that asks for width 0 ends up with the
    // narrowest width this fill can take.
    void setWidth(double value) override { readjustSize(std::max(value, 12.0), quadHeight()); }
};

std::shared_ptr<rt::Quad> quad(double w = 40, double h = 10) {
    return std::make_shared<rt::Quad>(w, h);
}

constexpr double W = 200, H = 20;

TEST(JProgressBarTest, ValuesAreBroughtIntoTheRangeAndShownAsWholeNumbers) {
    struct Case {
        double written, stored;
        const char* text;
    };
    // Only the text drops the fraction, and it cuts instead of rounding: 37.9 is stored as 37.9
    // and shown as 37, not 38.
    const Case cases[] = {
        {150, 100, "100/100"}, {-5, 0, "0/100"}, {37.9, 37.9, "37/100"}, {0.4, 0.4, "0/100"}};
    for (const auto& c : cases) {
        JProgressBar bar(W, H, quad(), quad(), "");
        EXPECT_EQ(bar.text(), "0/100");
        bar.setValue(c.written);
        EXPECT_DOUBLE_EQ(bar.value(), c.stored) << c.written;
        EXPECT_EQ(bar.text(), c.text) << c.written;
    }
}

TEST(JProgressBarTest, NothingShowsBeforeTheFirstValueAndAnEqualValueChangesNothing) {
    auto fill = quad(), bg = quad();
    JProgressBar bar(W, H, fill, bg, "");
    EXPECT_FALSE(fill->visible());
    EXPECT_FALSE(bg->visible());
    // The child order decides what covers what: background at 0, the fill between, the text on top
    // at 2.
    EXPECT_EQ(bar.getChildAt(0), bg);
    EXPECT_EQ(bar.getChildAt(2), bar.textField());

    bar.setValue(50);
    EXPECT_TRUE(fill->visible());
    EXPECT_TRUE(bg->visible());
    EXPECT_DOUBLE_EQ(bg->width(), W);
    EXPECT_DOUBLE_EQ(bg->height(), H);
    // The custom text is a marker. Had the equal value or NAN caused a layout, it would have been
    // overwritten with "50/100".
    bar.setText("custom");
    bar.setValue(50);
    bar.setValue(NAN);
    EXPECT_EQ(bar.text(), "custom");
    EXPECT_DOUBLE_EQ(bar.value(), 50);
}

TEST(JProgressBarTest, TheFillGrowsFromItsNarrowestWidthToTheInnerWidth) {
    auto fill = std::make_shared<EndsSkin>(8);
    JProgressBar bar(W, H, fill, nullptr);
    bar.setPadding(2, 4, 3, 6);
    EXPECT_DOUBLE_EQ(fill->x(), 6);
    EXPECT_DOUBLE_EQ(fill->y(), 2);
    // Right 4 and left 6 leave an inner width of 190. Half way between 12 and 190 is 12 + 0.5 *
    // 178 = 101, so the ratio covers the room above the narrowest width, not the whole width.
    const std::pair<double, double> cases[] = {{0, 12}, {100, W - 10}, {50, 12 + 0.5 * (W - 10 - 12)}};
    for (const auto& [value, width] : cases) {
        bar.setValue(value);
        EXPECT_DOUBLE_EQ(fill->width(), width) << value;
        EXPECT_DOUBLE_EQ(fill->height(), H - 5) << value;
    }
    // A fill thinner than the bar keeps its own height.
    bar.setIsMax(true);
    // The held value is 50, so 10 counts as a change and triggers the layout that applies the new
    // mode.
    bar.setValue(10);
    // The 8 is the height the fill had when it was passed in, although it has been stretched to 15
    // since. Top 2 and bottom 3 are taken off it.
    EXPECT_DOUBLE_EQ(fill->height(), 8 - 5);
}

TEST(JProgressBarTest, PaddingsChangeOnlyWhereANumberIsGiven) {
    JProgressBar bar(W, H, quad(), quad());
    bar.setPadding(1, 2, 3, 4);
    // KEEP leaves the top at 1, and the arguments left out leave the bottom and left as they were.
    bar.setPadding(JProgressBar::KEEP, 9);
    EXPECT_DOUBLE_EQ(bar.paddingTop(), 1);
    EXPECT_DOUBLE_EQ(bar.paddingRight(), 9);
    EXPECT_DOUBLE_EQ(bar.paddingBottom(), 3);
    EXPECT_DOUBLE_EQ(bar.paddingLeft(), 4);
}

TEST(JProgressBarTest, ANewRangeWaitsForTheNextValue) {
    auto fill = quad();
    JProgressBar bar(W, H, fill, nullptr, "");
    bar.setValue(50);
    bar.setMaximum(200);
    EXPECT_DOUBLE_EQ(fill->width(), W / 2);
    EXPECT_EQ(bar.text(), "50/100");
    EXPECT_DOUBLE_EQ(bar.value(), 50);
    // 100 of 200 is half again, so the width stays 100 and only the text shows that the new
    // maximum is now in use.
    bar.setValue(100);
    EXPECT_DOUBLE_EQ(fill->width(), W / 2);
    EXPECT_EQ(bar.text(), "100/200");
    // An empty range has no ratio: the fill stays at its narrowest.
    bar.setMinimum(200);
    // With minimum and maximum both 200 the ratio would divide zero by zero. A plain quad has no
    // least width, so its narrowest is 0.
    bar.setValue(300);
    EXPECT_DOUBLE_EQ(fill->width(), 0);
}

TEST(JProgressBarTest, ABarWithoutTextHasNoTextField) {
    JProgressBar bar(W, H, quad(), quad());
    EXPECT_EQ(bar.textField(), nullptr);
    // Setting a text without a field is ignored, while reading one throws.
    bar.setText("ignored");
    bar.setValue(20);
    EXPECT_THROW(bar.text(), std::logic_error);
    EXPECT_EQ(bar.numChildren(), 2);
    EXPECT_EQ(bar.direction(), "horizontal");
}

TEST(JProgressBarTest, AReplacedFillShowsAtWidthZeroUntilTheNextValue) {
    // The heights differ so that the last height check can tell which fill was measured.
    auto first = quad(40, 14), second = quad(40, 30);
    JProgressBar bar(W, H, first, quad(), "");
    bar.setIsMax(true);
    bar.setValue(50);
    bar.setFillSkin(second);
    // A replaced fill is only detached; whoever passed it in still has to dispose it.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->isDisposed());
    EXPECT_TRUE(second->visible());
    EXPECT_DOUBLE_EQ(second->width(), 0);
    EXPECT_EQ(bar.getChildAt(bar.numChildren() - 1), bar.textField());
    bar.setValue(100);
    EXPECT_DOUBLE_EQ(second->width(), W);
    EXPECT_DOUBLE_EQ(second->height(), 14);  // from the constructor's fill
    EXPECT_THROW(bar.setFillSkin(nullptr), std::invalid_argument);
}

TEST(JProgressBarTest, DisabledSkinsTakeThePlaceOfTheNormalOnes) {
    auto fill = quad(), bg = quad(), fillOff = quad(), bgOff = quad();
    JProgressBar bar(W, H, fill, bg);
    bar.setValue(10);
    bar.setBackgroundDisabledSkin(bgOff);
    bar.setFillDisabledSkin(fillOff);
    EXPECT_EQ(bar.currentBackground(), bgOff);
    EXPECT_EQ(bar.currentFill(), fillOff);
    EXPECT_FALSE(bg->visible());
    EXPECT_FALSE(fill->visible());
    EXPECT_TRUE(bgOff->visible());
    EXPECT_DOUBLE_EQ(bgOff->width(), W);
    EXPECT_EQ(bar.getChildAt(0), bgOff);
    bar.setValue(100);
    EXPECT_DOUBLE_EQ(fillOff->width(), W);
}

TEST(JProgressBarTest, DisposeReleasesTheSkinsItHolds) {
    auto fill = quad(), bg = quad(), replaced = quad();
    auto bar = std::make_shared<JProgressBar>(W, H, replaced, bg, "");
    bar->setFillSkin(fill);
    auto text = bar->textField();
    bar->dispose();
    EXPECT_TRUE(fill->isDisposed());
    EXPECT_TRUE(bg->isDisposed());
    EXPECT_TRUE(text->isDisposed());
    // This fill left the bar when it was replaced, so disposing the bar must not reach it.
    EXPECT_FALSE(replaced->isDisposed());
    EXPECT_THROW(JProgressBar(W, H, nullptr, bg), std::invalid_argument);
}

}  // namespace
