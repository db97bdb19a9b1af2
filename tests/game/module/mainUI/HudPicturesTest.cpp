// The HUD drawn offscreen as a headless run draws it, over the city and over
// the country map with every column button shown, and with each panel and
// dialog its top bar and columns open, at a 4:3 and a 16:9 stage. Set
// SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "game/module/mainUI/view/MainUiTop.h"

namespace hudtest {
namespace {

class HudPicturesTest : public HudFixture {};

TEST_F(HudPicturesTest, TheHudAndWhatItsTopBarAndColumnsOpenAtTwoAspectClassesAndOnAnUprightPhone) {
    struct Shot {
        const char* control;  // none: the HUD alone
        bool country;
        const char* name;
    };
    const Shot shots[] = {
        {nullptr, false, "hud-city"},
        {nullptr, true, "hud-country"},
        {"resourceCounter:wood", false, "hud-wood-items"},
        {"btn_gold", false, "hud-recharge"},
        {"vipBtn", false, "hud-vip"},
        {game::MainUiTop::SCORE_NAME, false, "hud-information"},
        {"buffButton", false, "hud-buffs"},
        {game::StationButton::NAME, false, "hud-station"},
        {"watchTowerButton", false, "hud-watchtower"},
        {"giftButton", false, "hud-timed-chest"},
        {"compensateButton", false, "hud-activity-chest"},
        {"openServiceButton", false, "hud-opening-gifts"},
        {"activityButton", false, "hud-activities"},
        {"hotButton", false, "hud-hot-sale"},
        {game::CommButton::HELP_NAME, false, "hud-alliance-help"},
        {"mainUi.mainButton.collect", true, "hud-saved-places"},
        {"mainUi.mainButton.search", true, "hud-search"},
        {"mainUi.mainButton.world", true, "hud-kingdoms"},
        {"miniMapButton", true, "hud-mini-map"},
        {"marchQueueButton", true, "hud-march-queue"},
        {"serverWarButton", true, "hud-server-war"},
        {"warReportButton", true, "hud-report-list"},
    };
    for (const citypanel::Aspect& aspect :
         {citypanel::kAspects.front(), citypanel::kAspects.back(), citypanel::kUprightPhone}) {
        SCOPED_TRACE(aspect.code);
        build(aspect);
        playerAndCity();
        showColumns();
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name);
            mode(shot.country);
            closeEverything();
            if (shot.control) {
                ASSERT_TRUE(press(shot.control));
            }
            driver->frames(3);
            EXPECT_GT(shoot(aspect, shot.name), 20u);
        }
        closeEverything();
    }
}

}  // namespace
}  // namespace hudtest
