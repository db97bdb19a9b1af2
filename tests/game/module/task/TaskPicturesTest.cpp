// The task window's pictures over the sample pack at two aspect classes and
// the upright phone: the four tabs, a category sub-tab and the detail, each
// with a few tasks of its kind. SARNHOLT_TEST_SHOTS keeps them as PNGs.

#include <gtest/gtest.h>

#include "engine/core/GameConfig.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/module/task/TaskFixture.h"
#include "game/module/task/view/MainTaskPage.h"
#include "game/module/task/view/TaskDefailMediator.h"
#include "game/module/task/view/TimedTaskPage.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/io/FileIo.h"
#include "support/RenderTestSupport.h"

namespace tasktest {
namespace {

// Fills the shared task state once and leaves the drawing to the test. The held tasks cover ready
// (1), running (2), claimable (3) and taken (4), so the rows show different buttons.
class TaskPicturesTest : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        // A skip in the base SetUp only returns from that call, so it must be asked for again
        // before the player and the store are touched.
        if (IsSkipped()) return;
        useSampleItemPictures();
        member(true);
        // Level 8 gives 8 * 100 - 50 = 750 experience, halfway between two levels, with VIP ending
        // an hour from now.
        vip(8);
        game::CustomTaskDate::DayRefreshTime = uint32_t(citypanel::kNow + 5400);
        game::CustomTaskDate::AlliRefreshTime = uint32_t(citypanel::kNow + 86400);
        game::CustomTaskDate::VipRefreshTime = uint32_t(citypanel::kNow + 360000);
        // The last number is the task's length in seconds: 90061 is 25:01:01, longer than a day.
        hold(1, DAY_A, 2, 600);
        hold(2, DAY_B, 3, 1800);
        hold(3, DAY_C, 1, 90061);
        hold(4, ALLI_A, 1, 3600);
        hold(5, ALLI_B, 4, 7200);
        hold(6, VIP_A, 1, 3600);
        hold(7, MAIN_WAR, 3);
        // Matches held task 1 by id and length: begun 200 of 600 seconds ago, so 400 are left.
        taskQueue(1, 600, 200);
    }
    void TearDown() override {
        // These times are static and would outlive the test, so they go back to 0 here.
        game::CustomTaskDate::DayRefreshTime = game::CustomTaskDate::AlliRefreshTime =
            game::CustomTaskDate::VipRefreshTime = 0;
        TaskFixture::TearDown();
    }
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        // Loads must finish first, or a picture still on its way would count as missing.
        settleLoads();
        EXPECT_GT(drawPanels(aspect, name), 20u) << name;
        EXPECT_EQ(testsupport::missingPieces(*windows), 0) << name;
    }
};

TEST_F(TaskPicturesTest, TheFourTabsASubTabAndTheDetailAtTwoAspectsAndUpright) {
    for (const citypanel::Aspect& aspect :
         {citypanel::aspectOf("169"), citypanel::aspectOf("43"), citypanel::kUprightPhone}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        for (uint32_t tab = 0; tab < 4; ++tab) {
            auto window = openWindow(tab);
            ASSERT_TRUE(window);
            // The first row of a timed tab open, to show its awards.
            if (tab > 0)
                if (auto page = std::dynamic_pointer_cast<game::TimedTaskPage>(
                        window->skin()->tabPage()->pages()[tab]);
                    page && page->list()->items().size() > 1) {
                    // Index 1 exists because of the size check above. Where the check fails, the
                    // picture is taken with no row opened.
                    page->list()->items()[1]->open();
                    page->list()->updateShowItems();
                }
            shoot(aspect,
                  "task-tab" + std::to_string(tab) + (aspect.height > aspect.width ? "-upright" : ""));
            if (tab == 0) {
                auto main =
                    std::dynamic_pointer_cast<game::MainTaskPage>(window->skin()->tabPage()->pages()[0]);
                // Switched only after the first picture, so one window serves both.
                main->tabs()->setSelectedIndex(1);
                shoot(aspect,
                      std::string("task-military") + (aspect.height > aspect.width ? "-upright" : ""));
            }
            engine::PanelManager::instance().removeAllPanel();
            // Runs a frame after the removal, before the next window is opened.
            frame();
        }
        // Built from a config id alone: MAIN_DEV is a row of the table, not one of the held tasks.
        auto detail = engine::Mediator::create<game::TaskDefailMediator>(MAIN_DEV);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(detail));
        frame();
        shoot(aspect, std::string("task-detail") + (aspect.height > aspect.width ? "-upright" : ""));
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
}  // namespace tasktest
