/*
 * Checks the fireworks' timing on a simulated clock: bursts start half a second apart, and all of
 * them are given back together once enough time has passed since the last. Each test asks for
 * bursts in a rectangle, moves time on with run() and looks at the list of live bursts. The layer
 * has to be set beforehand, as the last test shows by taking it away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/particle/ParticleBase.h"
#include "engine/particle/ParticleBasePool.h"
#include "engine/particle/ParticleEmitter.h"
#include "game/customUI/hint/HintFixture.h"
#include "game/customUI/hint/ParticleHint.h"

using game::ParticleHint;
using hinttest::STEP;

namespace {

class ParticleHintTest : public hinttest::HintFixture {
protected:
    void SetUp() override {
        HintFixture::SetUp();
        game::HintView::initLay(layer, resLayer);
    }
    ParticleHint& hint = ParticleHint::instance();
    const rt::Rectangle rect{50, 200, 450, 300};
};

TEST_F(ParticleHintTest, BurstsComeHalfASecondApartAtRandomPointsInRandomColours) {
    // Drawn in order: x, y, then red, green, blue and alpha of the start colour and of the end
    // colour. The burst lands at 50 + 225 = 275 across and 200 + 75 = 275 down.
    rt::Random::useSequence({0.5, 0.25, 0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9});
    hint.showRectBoom(rect, 5);
    ASSERT_EQ(hint.bursts().size(), 1u);
    const auto& first = hint.bursts()[0];
    EXPECT_EQ(first->parent(), layer.get());
    EXPECT_EQ(first->x(), 50 + 450 * 0.5);
    EXPECT_EQ(first->y(), 200 + 300 * 0.25);
    ASSERT_NE(first->ps(), nullptr);
    EXPECT_TRUE(first->ps()->isEmitting());
    const auto start = first->ps()->startColor();
    const auto end = first->ps()->endColor();
    EXPECT_EQ(std::vector<double>({start.r, start.g, start.b, start.a}),
              std::vector<double>({0.1, 0.2, 0.3, 0.4}));
    EXPECT_EQ(std::vector<double>({end.r, end.g, end.b, end.a}), std::vector<double>({0.6, 0.7, 0.8, 0.9}));
    run(2 * STEP);
    EXPECT_FALSE(first->ps()->isEmitting()) << "it emits for 0.03 s";

    run(0.5 - 2 * STEP);
    EXPECT_EQ(hint.bursts().size(), 2u);
    run(1.5);
    EXPECT_EQ(hint.bursts().size(), 5u) << "the last burst 2 s after the first";
}

TEST_F(ParticleHintTest, AllBurstsGoBackFiveSecondsAfterTheLastBurstOfTheLatestCall) {
    const size_t idle = engine::ParticleBasePool::numIdle();
    hint.showRectBoom(rect, 2);  // last burst at 0.5 s
    run(3);
    hint.showRectBoom(rect);  // at 3 s: postpones the clearing to 8 s
    EXPECT_EQ(hint.bursts().size(), 3u);
    // Now at 7.5 s, past the first call's own limit of 0.5 + 5 = 5.5 s.
    run(4.5);
    EXPECT_EQ(hint.bursts().size(), 3u) << "not cleared 5 s after the first call";
    run(0.5 - STEP);
    EXPECT_EQ(hint.bursts().size(), 3u);
    run(STEP);
    EXPECT_TRUE(hint.bursts().empty());
    EXPECT_EQ(engine::ParticleBasePool::numIdle(), idle);
    EXPECT_EQ(layer->numChildren(), 3) << "the empty holders stay on the layer";
}

TEST_F(ParticleHintTest, BurstsWithoutALayerAreRefused) {
    // Takes away the layers that SetUp gave.
    game::HintView::resetForTests();
    hint.showRectBoom(rect, 3);
    EXPECT_TRUE(hint.bursts().empty());
    EXPECT_TRUE(log.contains("[ERROR] "));
    run(2);
    EXPECT_TRUE(hint.bursts().empty());
}

}  // namespace
