// The buffs window drawn offscreen as a headless run draws it, at a 4:3 and
// a 16:9 stage and on the upright phone: a featured buff over the kinds, one
// of them counting down. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "IncrementPanelFixture.h"

namespace {

class IncrementPicturesTest : public incrementtest::IncrementPanelFixture {};

TEST_F(IncrementPicturesTest, FeaturedAndCountingKindsAtTwoAspectClassesAndThePhone) {
    buff(600020, 600, 3600);
    for (const citypanel::Aspect& aspect :
         {citypanel::kAspects.front(), citypanel::kAspects.back(), citypanel::kUprightPhone}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        ASSERT_TRUE(openWindow());
        frame();
        EXPECT_GT(drawPanels(aspect, "buffs"), 20u);
        engine::PanelManager::instance().removeAllPanel();
    }
}

}  // namespace
