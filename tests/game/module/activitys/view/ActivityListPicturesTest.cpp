// The activity list's pictures over the sample pack at two aspect classes
// and the upright phone: rows of every phase with their badges, icons and
// countdowns, and the legend. SARNHOLT_TEST_SHOTS keeps them as PNGs.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameConfig.h"
#include "engine/display/JImage.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/module/activitys/view/ActivityListFixture.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"

namespace activitytest {
namespace {

class ActivityListPicturesTest : public ActivityListFixture {
protected:
    void SetUp() override {
        ActivityListFixture::SetUp();
        if (IsSkipped()) return;
        useSampleItemPictures();
        window(1003, -7200, -3600, 2 * 86400 + 3725);
        window(1005, -600, 3000, 86400);
        window(1002, 7200, 10800, 2 * 86400);
        window(1006, -3 * 86400, -2 * 86400, -3600);
    }
    void settle() {
        settleLoads();
        tick();
    }
};

TEST_F(ActivityListPicturesTest, RowsOfEveryPhaseAndTheLegendAtTwoAspectsAndUpright) {
    for (const citypanel::Aspect& aspect :
         {citypanel::aspectOf("169"), citypanel::aspectOf("43"), citypanel::kUprightPhone}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        auto list = openList();
        ASSERT_TRUE(list);
        settle();
        const std::string name = std::string("activities") + (aspect.height > aspect.width ? "-upright" : "");
        EXPECT_GT(drawPanels(aspect, name), 20u);
        EXPECT_EQ(testsupport::missingPieces(*windows), 0);
        auto first = row(*list, 0);
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->icon()->image()) << "the activity's icon loads from the sample folder";
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
}  // namespace activitytest
