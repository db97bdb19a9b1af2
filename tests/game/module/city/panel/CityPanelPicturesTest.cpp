// The building panels drawn offscreen at every aspect code of the sample
// pack, as a headless run draws them: the idle building panel, a building
// whose upgrade is running, the upgrade panel with its awards, costs and
// one-key box, a build panel that lacks a prerequisite, the choice of a
// building, and the demolition dialog. Set SARNHOLT_TEST_SHOTS to a folder
// to keep the pictures.

#include <gtest/gtest.h>

#include "engine/display/JTabButtonPage.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/LivenessCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/data/datas/LivenessData.h"
#include "game/module/city/panel/TaskReceiveButton.h"
#include "game/module/city/panel/time/TimeQueueMediator.h"
#include "game/module/task/data/CustomTaskDate.h"

#include "CityPanelFixture.h"
#include "engine/display/JList.h"
#include "game/configs/database/vo/BuildDetailLevAddCfgVo.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildAndUplevSkin.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/city/panel/MainUiTimeQueue.h"
#include "runtime/display/Stage.h"

namespace {

using testsupport::missingPieces;

class CityPanelPicturesTest : public citypanel::CityPanelFixture {
protected:
    // The word for a price the shop does not offer.
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        xml.resize(xml.size() - std::string("</language>").size());
        return xml + "<no>none</no></language>";
    }
    // Draws the stage with the windows and dialogs over a plain backdrop.
    void shoot(const citypanel::Aspect& aspect, const std::string& name) {
        // Something of the panel is drawn across the content column: many colours.
        EXPECT_GT(drawPanels(aspect, name), 20u) << name;
        EXPECT_EQ(missingPieces(*windows), 0) << name;
        EXPECT_EQ(missingPieces(*alerts), 0) << name;
    }
    void closeAll() {
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
    }
};

TEST_F(CityPanelPicturesTest, EveryPanelAtEveryAspectCode) {
    auto& needs = levelRow(18, 1);
    needs.prebuildtype1 = 3;
    needs.prebuildlev1 = 2;
    levelRow(17, 3).effecttype1 = 2001;
    levelRow(17, 3).effectvalue1 = 500;
    for (const citypanel::Aspect& aspect : citypanel::kAspects) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);

        game::CityLogic::showBuildUi(17, 6);
        frame();
        shoot(aspect, "building-idle");
        tap(openPanel<game::BuildingMediator>()->buildingView()->dispBtn);
        shoot(aspect, "building-demolition-dialog");
        closeAll();

        slot(1)->status = 2;
        auto work = job(1001, 1200, 700);
        game::CityLogic::showBuildUi(1, 1);
        frame();
        shoot(aspect, "building-upgrading");
        closeAll();
        slot(1)->status = 0;
        game::TimeQueueData::getInstance().timeList()->clear();

        game::CityLogic::showBuildUi(17, 6);
        tap(openPanel<game::BuildingMediator>()->buildingView()->upBtn);
        frame();
        shoot(aspect, "upgrade-panel");
        closeAll();

        game::CityLogic::showBuildUi(101, 30);
        frame();
        shoot(aspect, "choose-building");
        auto choice = openPanel<game::BuildBuildingMediator>();
        auto row = choice->buildingView()->list()->getItemByIndex(1);
        ASSERT_TRUE(row);
        row->onClick();
        frame();
        shoot(aspect, "build-panel-missing-prerequisite");
        closeAll();
    }
}

TEST_F(CityPanelPicturesTest, TheQueueStripAndTheDetailPopUpAtEveryAspectCode) {
    game::BuildDetailsCfgVo details;
    details.id = 17;
    details.typeId = 17;
    details.name = "buildName17";
    details.des1 = "buildDes17";
    details.des2 = "0";
    details.rankname0 = "buildName1";
    details.rankname1 = "buildName2";
    store->buildDetails.add(17, details);
    for (uint32_t level = 1; level <= 5; ++level) {
        game::BuildDetailLevAddCfgVo row;
        row.id = level;
        row.typeId = 17;
        row.lev = level;
        row.rank0 = "buildDes" + std::to_string(level);
        store->buildLevDetail.add(level, row);
    }
    for (uint32_t i = 0; i < 3; ++i) {
        auto work = job(1001 + i, 1200, 300 + 200 * i, i == 2 ? 4 : 1);
        work->data1 = 1;
        work->data4 = 4;
    }
    for (const citypanel::Aspect& aspect : citypanel::kAspects) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        auto strip = std::make_shared<game::MainUiTimeQueue>();
        strip->initialize();
        strip->setY(120);
        windows->addChild(strip);
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
        strip->onArrow();
        frame();
        shoot(aspect, "queue-strip");
        strip->removeFromParent();
        strip->dispose();

        auto panel = engine::Mediator::create<game::BuildAndUplevMaditor>();
        panel->setBuildingData(slot(6));
        panel->skinView()->btn_help->dispatchEventWith(rt::PackButton::TRIGGERED, true);
        frame();
        shoot(aspect, "building-detail-popup");
        closeAll();
        panel->dipsose();
    }
}

TEST_F(CityPanelPicturesTest, TheQueueOverviewTabsAtEveryAspectCode) {
    for (uint32_t id = 1; id <= 3; ++id) {
        game::LivenessCfgVo award;
        award.id = id;
        award.index = id;
        award.configType = 2;
        award.point = 20 * id;
        award.des = "700050_1";
        store->liveness.add(id, award);
    }
    for (uint32_t id = 4; id <= 8; ++id) {
        game::LivenessCfgVo deed;
        deed.id = id;
        deed.index = id;
        deed.type = id;
        deed.configType = 3;
        deed.point = 5;
        deed.max = 2;
        deed.des = "buildName" + std::to_string(id);
        if (id == 6) {  // a deed of a building: its picture
            deed.catalog = "17";
            deed.pic = "2";
        }
        store->liveness.add(id, deed);
    }
    // The VIP build slot opens at VIP 3; the daily tasks come again in 90 minutes.
    game::VipCfgVo vip;
    vip.id = 3;
    vip.lev = 3;
    vip.buildQueue = 1;
    store->vip.add(vip.id, vip);
    game::CustomTaskDate::DayRefreshTime = uint32_t(citypanel::kNow + 5400);
    game::ItemCfgVo item;
    item.id = 700050;
    item.catalog = "item";
    item.icon = 1;
    store->item.add(700050, item);
    game::LivenessData::getInstance().currentPoint = 30;
    game::LivenessData::getInstance().stateNum = 0b1;
    job(1005, 1200, 900);
    for (const citypanel::Aspect& aspect : citypanel::kAspects) {
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        // The HUD's button, on screen under the panels.
        auto button = std::make_shared<game::TaskReceiveButton>();
        windows->addChild(button);
        button->setX(100);  // inside the stage, as the HUD places it
        button->setY(100);
        tap(button);
        button->removeFromParent(true);
        frame();
        auto panel = openPanel<game::TimeQueueMediator>();
        ASSERT_TRUE(panel);
        shoot(aspect, "queue-overview-liveness");
        panel->skin()->tabs()->setSelectedIndex(1);
        frame();
        shoot(aspect, "queue-overview-queues");
        closeAll();
    }
    game::CustomTaskDate::DayRefreshTime = 0;
}

}  // namespace
