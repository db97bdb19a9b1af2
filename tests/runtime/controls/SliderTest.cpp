/*
 * Drives a real slider on a 400 x 300 stage, partly through its setters and partly through touches
 * queued into a touch processor. The shared slider sits at (50, 50), so a stage x becomes a slider
 * x by subtracting 50. Values go through alignment and range holding before they are stored, and a
 * counter on the change event shows which calls really altered the value. Skin positions are read
 * after validate(), which brings the layout up to date with the value.
 */
#include "runtime/controls/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/input/TouchProcessor.h"

using namespace rt;

namespace {

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 200 x 20 with a 20 x 20 thumb: the thumb travels 180.
        slider->setThumbSkins(thumb, thumbDown);
        slider->setTrackSkins(std::make_shared<Quad>(10, 10, 0x333333));
        slider->setSize(200, 20);
        slider->setMaximum(100);
        slider->setStep(1);
        slider->setPage(10);
        slider->setX(50);
        slider->setY(50);
        stage->addChild(slider);
        // Added after the setup calls, so the count starts at 0 whatever they do to the value.
        listener = slider->addEventListener(ControlEvents::CHANGE, [this](Event&) { ++changes; });
    }
    void TearDown() override { stage->dispose(); }
    // Each phase gets its own advanceTime, so a press is handled before the move or release that
    // follows. The default y of 60 is the middle of the slider, which spans 50 to 70.
    void touch(TouchPhase phase, double x, double y = 60) {
        touches.enqueue(0, phase, x, y);
        touches.advanceTime(1.0 / 60);
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    TouchProcessor touches{stage};
    std::shared_ptr<Slider> slider = std::make_shared<Slider>();
    std::shared_ptr<Quad> thumb = std::make_shared<Quad>(20, 20, 0xffffff);
    std::shared_ptr<Quad> thumbDown = std::make_shared<Quad>(20, 20, 0xff0000);
    int changes = 0;
    // Declared last and so destroyed first, while the slider and the counter its callback writes
    // to still exist.
    ScopedListener listener;
};

}  // namespace

TEST_F(SliderTest, ValuesAlignToTheStepFromTheMinimumWithinTheRange) {
    struct Case {
        double minimum, maximum, step, input, expected;
    };
    // Steps count from the minimum, not from zero: with 10..40 step 3, 17 is 7 above the minimum,
    // 7 / 3 rounds to 2 steps, giving 16. Likewise -14 from -20 is 0.6 of a step and rounds up to
    // -10. A step of 0 turns alignment off, so 0.37 stays.
    const Case cases[] = {
        {0, 100, 5, 12, 10},   {0, 100, 5, 13, 15},          {0, 100, 5, -4, 0},
        {0, 100, 5, 103, 100}, {10, 40, 3, 17, 16},          {10, 40, 3, 40, 40},
        {0, 1, 0, 0.37, 0.37}, {0, 550000, 1, 1234.6, 1235}, {-20, 20, 10, -14, -10},
    };
    for (const Case& c : cases) {
        auto s = std::make_shared<Slider>();
        s->setMaximum(c.maximum);
        s->setMinimum(c.minimum);
        s->setStep(c.step);
        s->setValue(c.input);
        EXPECT_DOUBLE_EQ(s->value(), c.expected)
            << c.minimum << ".." << c.maximum << " step " << c.step << " <- " << c.input;
    }
}

TEST_F(SliderTest, ChangeFollowsEveryChangeOnly) {
    slider->setValue(40);
    slider->setValue(40.2);  // aligns to 40 again
    // NaN compares unequal even to itself, so a plain "did it differ" test would count it as a
    // change; the value has to stay 40 with no event.
    slider->setValue(std::nan(""));
    EXPECT_EQ(changes, 1);
    slider->setMaximum(30);
    EXPECT_EQ(slider->value(), 30) << "a lower maximum holds the value";
    EXPECT_EQ(changes, 2);
    slider->setMinimum(35);
    EXPECT_EQ(slider->value(), 35) << "the minimum wins a reversed range";
}

TEST_F(SliderTest, ThumbStandsWhereTheValueIs) {
    slider->setValue(50);
    slider->validate();
    // Value 50 of 100 is half of the 180 travel.
    EXPECT_EQ(thumb->x(), 90);
    EXPECT_EQ(thumb->y(), 0);
    EXPECT_EQ(slider->trackSkin()->width(), 200) << "the single track fills the slider";
    EXPECT_EQ(slider->trackSkin()->height(), 20);

    slider->setDirection(Direction::VERTICAL);
    slider->setSize(20, 200);
    slider->setValue(25);
    slider->validate();
    // A quarter of the 180 travel is 45, measured from the bottom: 180 - 45 = 135.
    EXPECT_EQ(thumb->y(), 135) << "vertical sliders grow upwards";
}

TEST_F(SliderTest, DraggingTheThumbChangesTheValueAsItGoes) {
    slider->validate();
    touch(TouchPhase::BEGAN, 60);  // on the thumb at value 0, 10 into it
    EXPECT_TRUE(slider->isDragging());
    EXPECT_TRUE(slider->contains(thumbDown.get())) << "the pressed look shows";
    EXPECT_FALSE(slider->contains(thumb.get()));
    // The grab offset of 10 is kept: 150 - 50 - 10 = 90, half the travel. The next moves give 340
    // and -60, which are held to the ends.
    touch(TouchPhase::MOVED, 150);
    EXPECT_EQ(slider->value(), 50);
    touch(TouchPhase::MOVED, 400);
    EXPECT_EQ(slider->value(), 100);
    touch(TouchPhase::MOVED, 0);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(changes, 3);
    touch(TouchPhase::ENDED, 0);
    EXPECT_FALSE(slider->isDragging());
    EXPECT_TRUE(slider->contains(thumb.get()));
    EXPECT_FALSE(slider->contains(thumbDown.get()));
}

TEST_F(SliderTest, PressOnTheTrackPagesTowardsIt) {
    slider->setValue(50);
    slider->validate();
    // At value 50 the thumb covers stage x 140 to 160, so 230 lies beyond it and adds one page; 60
    // lies before it and takes one off.
    touch(TouchPhase::BEGAN, 230);
    touch(TouchPhase::ENDED, 230);
    EXPECT_EQ(slider->value(), 60);
    touch(TouchPhase::BEGAN, 60);
    touch(TouchPhase::ENDED, 60);
    EXPECT_EQ(slider->value(), 50);
    slider->setPage(0);
    touch(TouchPhase::BEGAN, 60);
    touch(TouchPhase::ENDED, 60);
    EXPECT_EQ(slider->value(), 49) << "without a page it moves by a step";

    slider->setIsEnabled(false);
    touch(TouchPhase::BEGAN, 230);
    touch(TouchPhase::ENDED, 230);
    EXPECT_EQ(slider->value(), 49);
}

TEST_F(SliderTest, DerivedSliderReplacesTheTrackLayout) {
    // A track 10 high centred in a slider 40 high.
    struct CentredTrack : Slider {
        void layoutTrack() override {
            // The base layout runs first because it stretches the track over the whole slider;
            // called last, it would undo the height of 10.
            Slider::layoutTrack();
            trackSkin()->setHeight(10);
            trackSkin()->setY((actualHeight() - 10) / 2);
        }
    };
    auto s = std::make_shared<CentredTrack>();
    s->setTrackSkins(std::make_shared<Quad>(10, 10));
    s->setThumbSkins(std::make_shared<Quad>(20, 40));
    s->setSize(200, 40);
    s->validate();
    EXPECT_EQ(s->trackSkin()->y(), 15);
    EXPECT_EQ(s->trackSkin()->height(), 10);
    s->dispose();
}

TEST_F(SliderTest, MeasuresItsSkinsWithoutASize) {
    auto s = std::make_shared<Slider>();
    s->setThumbSkins(std::make_shared<Quad>(30, 24));
    s->setTrackSkins(std::make_shared<Quad>(120, 8));
    s->validate();
    // Each axis takes the larger skin: the track's 120 beats 30 in width, the thumb's 24 beats 8
    // in height.
    EXPECT_EQ(s->actualWidth(), 120);
    EXPECT_EQ(s->actualHeight(), 24);
    s->dispose();
}
