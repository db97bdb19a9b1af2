/*
 * Checks that a slider cuts its sizes to whole pixels, stretches both track skins to its full
 * width and places the thumb by value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/display/JSlider.h"
#include "runtime/display/Quad.h"

using engine::JSlider;

namespace {

TEST(JSliderTest, TheTrackIsStretchedAndCentredInTheSlidersHeight) {
    auto thumb = std::make_shared<rt::Quad>(30, 40);
    auto track = std::make_shared<rt::Quad>(10, 5);
    auto trackDown = std::make_shared<rt::Quad>(10, 5);
    JSlider slider(300.7, 40.9, 20.5, thumb, track, nullptr, trackDown);
    slider.setMaximum(550000);
    slider.setStep(1);
    slider.setPage(10);
    slider.setValue(275000);
    slider.validate();
    EXPECT_DOUBLE_EQ(slider.actualWidth(), 300);
    EXPECT_DOUBLE_EQ(slider.actualHeight(), 40);
    EXPECT_EQ(slider.trackHeight(), 20);
    for (const auto& skin : {track, trackDown}) {
        // The track is centred: (40 - 20) / 2 = 10.
        EXPECT_DOUBLE_EQ(skin->y(), 10);
        EXPECT_DOUBLE_EQ(skin->height(), 20);
        EXPECT_DOUBLE_EQ(skin->width(), 300);
    }
    // 275000 is half of 550000, so the thumb stands half way along its free travel of 270, at 135.
    EXPECT_DOUBLE_EQ(thumb->x(), (300 - 30) / 2.0);
    EXPECT_EQ(slider.thumbSkin(), thumb);
}

}  // namespace
