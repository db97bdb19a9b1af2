// A won and a lost campaign report's pop-up drawn offscreen over the HUD at a
// 16:9 and a 4:3 stage. Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/display/RenderParams.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/module/mainUI/view/report/WarResultSuccessAlertRender.h"

namespace hudtest {
namespace {

// Opens the campaign report pop-up for a won, a lost and a sweep result at the last and the first
// entry of the aspect table, and expects shoot to return more than 20 for each picture. Each
// report goes into the CheckPointWarData singleton first, because the pop-up is handed only a
// "type&time" key. Every pop-up is closed before the next opens, and the singleton is disposed
// once both aspects are done.
class ReportPicturesTest : public HudFixture {};

TEST_F(ReportPicturesTest, AWonALostAndASweepReportAtTwoAspectClasses) {
    for (uint32_t item : {30001u, 30002u, 30003u, 30004u}) {
        auto row = itemRow(item);
        row.name = "itemName700050";
        addItem(row);
    }
    game::ArmyTypeCfgVo soldiers;
    soldiers.id = 1;
    soldiers.name = "itemName700050";
    store->armyType.add(1, soldiers);
    for (const citypanel::Aspect& aspect : {citypanel::kAspects.back(), citypanel::kAspects.front()}) {
        SCOPED_TRACE(aspect.code);
        build(aspect);
        city();
        for (uint32_t result : {0u, 1u}) {
            auto vo = std::make_shared<game::CheckPointWarReceiveVo>();
            vo->sResult = result;
            // The pass type gives each report its own key: with time 7, a win is "200&7" and a
            // loss "201&7".
            vo->nPassType = 200 + result;
            vo->nFightTime = 7;
            // The third numbers agree with the hurt totals below: 30 for the user, 80 for the
            // boss.
            vo->stUserArmy[0] = {1, 100, 30};
            vo->stBossArmy[0] = {1, 80, 80};
            vo->totalUserHurtArmy = 30;
            vo->totalBossHurtArmy = 80;
            for (uint32_t item : {30001u, 30002u, 30003u, 30004u}) vo->stItemInfo.push_back({item, 0, 0, 2});
            game::CheckPointWarData::getInstance().updateWar(vo);
            engine::JAlert::showRender<game::WarResultSuccessAlertRender>(
                engine::RenderParams{{"data", std::to_string(vo->nPassType) + "&7"},
                                     {"renderWidth", 620.0},
                                     {"renderHeight", result == 0 ? 690.0 : 520.0}});
            EXPECT_GT(shoot(aspect, result == 0 ? "report-won" : "report-lost"), 20u);
            engine::JAlert::closeAll();
        }
        // A sweep of seven awards: three rows on a page that scrolls.
        auto sweep = std::make_shared<game::CheckPointWarReceiveVo>();
        sweep->sResult = 2;
        sweep->nPassType = 202;
        sweep->nFightTime = 7;
        for (uint32_t i = 0; i < 7; ++i) sweep->stItemInfo.push_back({30001u + i % 4, 0, 0, 2});
        game::CheckPointWarData::getInstance().updateWar(sweep);
        // The factory form is needed to pass true to the constructor, and no render size is asked
        // for.
        engine::JAlert::showRender([] { return std::make_shared<game::WarResultSuccessAlertRender>(true); },
                                   engine::RenderParams{{"data", std::string("202&7")}});
        EXPECT_GT(shoot(aspect, "report-sweep"), 20u);
        engine::JAlert::closeAll();
    }
    game::CheckPointWarData::getInstance().dataDispose();
}

}  // namespace
}  // namespace hudtest
