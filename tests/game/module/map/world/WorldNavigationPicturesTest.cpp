// The kingdom list, the march queue with a row's troops, the follow pop-up
// and its speed-up items, the war panel with its ranking, the mini map and
// the go-to dialog drawn offscreen at a 4:3 and a 16:9 stage.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include "engine/display/RenderParams.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/map/ServerListData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/map/country/view/MarchSetUpFixture.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingItem.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingList.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingMediator.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingSkin.h"
#include "game/module/map/country/view/buildUI/MapMarchingRender.h"
#include "game/module/map/miniMap/view/MapSearchAlertRender.h"
#include "game/module/map/miniMap/view/MiniMapMediator.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/map/world/net/ServerList.h"
#include "game/module/map/world/view/WorldListMediator.h"
#include "game/module/map/world/view/WorldWarMediator.h"
#include "game/module/map/world/view/WorldWarRankMediator.h"
#include "game/module/map/world/view/WorldWarRankSkin.h"
#include "game/net/core/FieldsWrite.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Stage.h"

namespace {

using marchsetup::WireBytes;

// Puts fixed march and kingdom data into the game, opens one view at a time, runs a frame and
// draws the stage to a named picture. Marches go straight into the MarchOwnerData singleton, while
// the kingdom list arrives as an encoded message after its panel is open. A picture is judged only
// by the count drawPanels returns, so these tests show that something was drawn, not that it looks
// right. Views are taken down between pictures, but the singletons keep their data until TearDown.
class WorldNavigationPicturesTest : public marchsetup::MarchSetUpFixture {
protected:
    void SetUp() override {
        MarchSetUpFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself before it touches the player data.
        if (IsSkipped()) return;
        // Home, current and viewed kingdom are all 12, which is also the first row of kingdoms()
        // and the kingdom of every march in marches().
        game::CityData::player->serverGroup = 12;
        game::CityData::player->oldServerGroup = 12;
        game::CityData::player->sPosX = 90;
        game::CityData::player->sPosY = 360;
        game::CountryData::getInstance().curServerGroup = 12;
    }
    // GoogleTest runs TearDown even after a skipped SetUp, so nothing here may rely on the player
    // data. The singletons outlive the test, and what stays in them would reach the next one.
    void TearDown() override {
        game::ServerListData::getInstance().clear();
        game::ServerListData::getInstance().needUpdate = false;
        game::MarchOwnerData::getInstance().clear();
        MarchSetUpFixture::TearDown();
    }
    // A failed expectation does not end the test, so one poor picture still lets the later ones be
    // drawn.
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        EXPECT_GT(drawPanels(aspect, name), 8u) << name << " " << aspect.code;
    }
    static void kingdoms(uint32_t action, uint32_t phase) {
        static const std::string ana = "Ana", bo = "Bo", wolves = "Wolves", none, wlf = "WLF",
                                 address = "10.0.0.1";
        // The two arrays are read in parallel. By the kinds checked in WorldWarTest, a running war
        // with home kingdom 12 turns these rows into Return (12), Attack (9), Return (5) and
        // Maintenance (3), so one picture holds all three button kinds.
        const uint32_t numbers[] = {12, 9, 5, 3};
        const uint32_t states[] = {2, 3, 2, 1};
        game::ServerListReceiveVo frame;
        frame.sAction = action;
        frame.nState = phase;
        // An absolute end time in seconds, not a duration: 3725 seconds ahead is 1 h 2 min 5 s.
        // The field is 32 bits wide on the wire, hence the cast.
        frame.nLeftTime = uint32_t(citypanel::kNow + 3725);
        frame.nEndFlag = 1;
        // The points fall from row to row as 400, 300, 200 and 100, held in the low word of the
        // 64-bit value.
        for (uint32_t i = 0; i < 4; ++i)
            frame.stList.push_back({.nServerGroup = numbers[i],
                                    .nCreateTime = 1425686400,
                                    .nState = states[i],
                                    .szKingName = i ? bo : ana,
                                    .szAlliance = i == 1 ? none : wolves,
                                    .szInitials = wlf,
                                    .szLoginIP = address,
                                    .nLoginPort = 9000,
                                    .i64Param = game::UInt64(100 * (4 - i), 0)});
        // The row count travels ahead of the rows, so it has to change together with the loop
        // bound and both arrays.
        frame.nNum = 4;
        receive(5230, game::FieldsWrite::bytesOf(frame));
    }
    static void marches() {
        const uint32_t types[] = {4, 3, 7};
        const uint32_t states[] = {1, 3, 3};
        // The marches get the ids 100, 101 and 102. The second test looks up 100 and answers for
        // 101, so renumbering them here breaks it.
        for (uint32_t i = 0; i < 3; ++i) {
            auto vo = std::make_shared<game::MapMarchDataReceiveVo>();
            vo->i64MarchID = game::UInt64(100 + i, 0);
            vo->sMarchType = types[i];
            vo->cMarchState = states[i];
            vo->nParam1 = i == 1 ? 20000 : 1;
            vo->nParam2 = 100;
            vo->nParam3 = 250;
            vo->nServerGroup = 12;
            vo->sTargetPosX = 120;
            vo->sTargetPosY = 400;
            vo->nStartTime = uint32_t(citypanel::kNow - 10);
            game::MarchOwnerData::getInstance().add(vo);
        }
        job(100, 300, 120, 5);
    }
    // Returns nothing, because the panel is created by whoever handles the event. A caller that
    // needs the panel fetches it afterwards with openPanel.
    template <typename T>
    static void open() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<T>());
    }
};

TEST_F(WorldNavigationPicturesTest, EachViewAtTwoAspectClasses) {
    // Once is enough for both aspects, since removing the panels leaves the march store filled.
    marches();
    for (const auto& aspect : {citypanel::kAspects.front(), citypanel::kAspects.back()}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        open<game::WorldListMediator>();
        // Action 1 feeds the kingdom list and action 5 the war panel, which asks for its list with
        // that same action.
        kingdoms(1, 3);
        frame();
        shoot(aspect, "kingdom-list");
        engine::PanelManager::instance().removeAllPanel();

        open<game::ArmyMarchingMediator>();
        frame();
        shoot(aspect, "march-queue");
        engine::PanelManager::instance().removeAllPanel();

        open<game::WorldWarMediator>();
        kingdoms(5, 2);
        frame();
        shoot(aspect, "war-before");
        // The war panel stays open and only the phase changes from 2 to 3, which swaps the versus
        // figure for the list of rows.
        kingdoms(5, 3);
        frame();
        shoot(aspect, "war-running");
        open<game::WorldWarRankMediator>();
        game::ServerGroupScoreReceiveVo score;
        score.nMyScore = 2;
        // Kingdoms 10 to 14 get 900, 800, 700, 600 and 500. Despite its name, nMyScore is shown as
        // the player's standing, so 2 means second place.
        for (int i = 0; i < 5; ++i) score.stMsg.push_back({.nServerGroup = 10 + i, .nScore = 900 - 100 * i});
        // The score is handed to the view directly, with no message in between.
        if (auto rank = openPanel<game::WorldWarRankMediator>()) rank->view()->updateSGScore(score);
        frame();
        shoot(aspect, "war-rank");
        engine::PanelManager::instance().removeAllPanel();

        open<game::MiniMapMediator>();
        for (int i = 0; i < 3; ++i) frame();
        shoot(aspect, "mini-map");
        engine::PanelManager::instance().removeAllPanel();

        engine::JAlert::showRender<game::MapSearchAlertRender>();
        frame();
        shoot(aspect, "go-to");
        // The dialog was shown through JAlert, not added as a panel, so it is closed there and not
        // through PanelManager.
        engine::JAlert::closeAll();
        frame();
    }
}

TEST_F(WorldNavigationPicturesTest, ARowsTroopsAndTheFollowPopUpsSpeedUpAtTwoAspectClasses) {
    marches();
    speedUpOffer(300, 10, 400010, 202);
    // The lookup takes the id as decimal text: UInt64(100, 0) is found as "100".
    auto own = game::MarchOwnerData::getInstance().getVobyI64March("100");
    ASSERT_TRUE(own);
    // The city's own id as owner makes this the player's march.
    own->i64OwnerID = game::UInt64(uint32_t(game::CityData::cityDataFull->cityId), 0);
    own->sUserName = "Ana";
    // With the start 10 seconds before now, the march lasts 130 seconds and has 120 left.
    own->nEndTime = uint32_t(citypanel::kNow + 120);
    for (const auto& aspect : {citypanel::kAspects.front(), citypanel::kAspects.back()}) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        // Comes after useAspect and before any pop-up is shown, so that the pop-up layer has the
        // size of the current stage.
        game::Suspend::initilize(alerts, aspect.width, aspect.height);
        open<game::ArmyMarchingMediator>();
        frame();
        auto queue = openPanel<game::ArmyMarchingMediator>();
        ASSERT_TRUE(queue);
        // The cast gives null both for a missing row and for a row of another type, and the
        // assertion below catches either.
        auto row =
            std::dynamic_pointer_cast<game::ArmyMarchingItem>(queue->view()->list()->getItemByIndex(1));
        ASSERT_TRUE(row);
        tap(row->button(1));  // the gathering march's troops
        // The answer must carry id 101, the march of row 1. Its three groups add up to 150 + 60 +
        // 40 = 250, the same number marches() puts in nParam3.
        receive(5207, marchsetup::operateBody(5, 3, 0, 0, 0, 0, game::UInt64(101, 0), game::UInt64(),
                                              {{1, 150}, {2, 60}, {3, 40}}));
        frame();
        shoot(aspect, "march-troops");
        game::Suspend::closeAll();
        engine::PanelManager::instance().removeAllPanel();

        auto suspend = game::Suspend::showRender<game::MapMarchingRender>(engine::RenderParams{
            {"layout", std::string("midBottom")}, {"touchBeginClose", true}, {"alpha", 0}});
        auto follow = std::dynamic_pointer_cast<game::MapMarchingRender>(suspend->itemRender());
        ASSERT_TRUE(follow);
        follow->showMarch(own);
        frame();
        shoot(aspect, "follow-popup");
        // The event is raised on the button itself, whereas the queue's row button above is
        // tapped.
        follow->quickButton()->dispatchEventWith(rt::ControlEvents::TRIGGERED);
        frame();
        shoot(aspect, "follow-speed-up-items");
        game::Suspend::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
}

}  // namespace
