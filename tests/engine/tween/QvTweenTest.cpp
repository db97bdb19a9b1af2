/*
 * Checks the shine effect, a timed series of brightness filters on a display object, by moving a
 * test clock by hand and firing the timers that fall due.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/tween/QvTween.h"
#include "runtime/app/Clock.h"
#include "runtime/app/Timer.h"
#include "runtime/controls/ColorMatrixFilter.h"
#include "runtime/display/Quad.h"

using engine::QvTween;

namespace {

rt::ColorMatrixFilter::Matrix brightness(double value) {
    rt::ColorMatrixFilter filter;
    filter.adjustBrightness(value);
    return filter.matrix();
}

// The clock must move first, because fireDue() runs the timers that are due at the new time.
void advanceMs(int ms) {
    rt::Clock::advanceMs(ms);
    rt::Timer::fireDue();
}

// Gives null both when there is no filter and when the filter is of another type.
const rt::ColorMatrixFilter* filterOf(const rt::DisplayObject& object) {
    return dynamic_cast<const rt::ColorMatrixFilter*>(object.filter().get());
}

TEST(QvTweenTest, ShineFlashesBrighterAndDarkerAndEndsWithoutFilter) {
    auto target = std::make_shared<rt::Quad>(20, 20);
    // This earlier filter is replaced by the shine and not put back: the target ends with none.
    target->setFilter(std::make_shared<rt::ColorMatrixFilter>(brightness(-0.5)));
    QvTween::shine(target);
    // Each brightness lasts 100 ms. The last step, 0, still has a filter set, which goes only at
    // 400 ms.
    const double steps[] = {0.1, 0.2, 0.1, 0};
    for (double step : steps) {
        ASSERT_NE(filterOf(*target), nullptr);
        EXPECT_EQ(filterOf(*target)->matrix(), brightness(step)) << step;
        advanceMs(100);
    }
    EXPECT_EQ(target->filter(), nullptr);
    EXPECT_EQ(QvTween::runningShines(), 0u);
}

TEST(QvTweenTest, ATargetThatGoesAwayEndsTheShineQuietly) {
    auto gone = std::make_shared<rt::Quad>(20, 20);
    auto disposed = std::make_shared<rt::Quad>(20, 20);
    QvTween::shine(gone);
    QvTween::shine(disposed);
    // One target loses the test's only reference, while the other stays referenced but disposed.
    // The 500 ms that follow outlast a whole shine.
    gone.reset();
    disposed->dispose();
    advanceMs(250);
    advanceMs(250);
    EXPECT_EQ(QvTween::runningShines(), 0u);
    QvTween::shine(nullptr);
    EXPECT_EQ(QvTween::runningShines(), 0u);
}

}  // namespace
