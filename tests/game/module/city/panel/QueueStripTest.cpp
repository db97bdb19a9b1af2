// The queue strip under the top bar and the queue-and-liveness button: rows
// by job with their labels, countdowns and speed-up kinds on the virtual
// clock, collapsing and expanding, the request lock, and the rocking.

#include <gtest/gtest.h>

#include "CityPanelFixture.h"
#include "engine/display/JTextField.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/manager/PanelManager.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/others/JTips.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/type/BuildType.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/city/panel/MainUiTimeQueue.h"
#include "game/module/city/panel/MainUiTimeQueueItem.h"
#include "game/module/city/panel/TaskReceiveButton.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "support/TouchDriver.h"

namespace {

using citypanel::kNow;
using game::MainUiTimeQueue;

class QueueStripTest : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        engine::ButtonCoolDownManager::resetForTests();
        strip = std::make_shared<MainUiTimeQueue>();
        strip->initialize();
    }
    void TearDown() override {
        if (strip) strip->dispose();
        strip.reset();
        engine::ButtonCoolDownManager::resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        xml.insert(xml.size() - std::string("</language>").size(),
                   "<timeQueue><subType_12>timeQueue.subType_12</subType_12><subType_7>timeQueue.subType_7"
                   "</subType_7><subType_26>timeQueue.subType_26</subType_26></timeQueue><Z_LV>Z_LV</Z_LV>");
        return xml;
    }
    static void changed() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::MAIN_TIME_QUEUE_UPDATE);
    }
    std::shared_ptr<MainUiTimeQueue> strip;
};

TEST_F(QueueStripTest, ABuildingJobShowsItsBuildingAndTargetLevelAndCountsDown) {
    auto work = job(1001, 1200, 700);
    work->data1 = 1;
    work->data4 = 4;
    changed();
    ASSERT_EQ(strip->rows().size(), 1u);
    EXPECT_TRUE(strip->background()->visible());
    EXPECT_FALSE(strip->arrow()->visible());
    auto row = strip->rows().front();
    EXPECT_EQ(row->label()->text(), "timeQueue.subType_12:Name1Z_LV4");
    // A job kind the texts have no word for names its building alone.
    game::TimeQueueVo unworded = *work;
    unworded.subType = 99;
    EXPECT_EQ(game::MainUiTimeQueueItem::labelOf(unworded), "Name1Z_LV4");
    EXPECT_EQ(row->iconUrl(), "timeline/11.img");
    EXPECT_EQ(row->kind(), 0u) << "until the first frame";
    frame();
    EXPECT_EQ(row->countdown()->text(), "00:11:40");
    EXPECT_EQ(row->kind(), 2u);
    EXPECT_NEAR(row->ratio(), 500.0 / 1200, 1e-9);
    // Ten seconds of the clock later.
    setNow(kNow + 10);
    frame();
    EXPECT_EQ(row->countdown()->text(), "00:11:30");
    // Past its end, before the server removes it: no text and a full bar.
    setNow(kNow + 800);
    frame();
    EXPECT_EQ(row->countdown()->text(), "");
    EXPECT_DOUBLE_EQ(row->ratio(), 1.0);
}

TEST_F(QueueStripTest, AnEquipmentJobNamesThePieceItForges) {
    game::EquipCfgVo piece;
    piece.id = 3101;
    piece.tpeyName = "buildName3";
    store->equipment.add(piece.id, piece);
    auto forging = job(1001, 600, 300, 6);
    forging->data1 = 3101;
    changed();
    ASSERT_EQ(strip->rows().size(), 1u);
    EXPECT_EQ(strip->rows().front()->label()->text(), "timeQueue.subType_12:Name3");
    game::TimeQueueVo unworded = *forging;
    unworded.subType = 99;
    EXPECT_EQ(game::MainUiTimeQueueItem::labelOf(unworded), "Name3");
}

TEST_F(QueueStripTest, EachRowOffersTheSpeedUpOfItsJob) {
    game::CityData::player->allianceId = 3;
    auto building = job(1001, 1200, 700);  // help not asked yet
    auto training = job(1005, 600, 300, 4);
    auto rally = job(2000, 600, 300, 5);
    rally->data1 = 7;
    rally->subType = 26;
    strip->onArrow();  // expanded: all three
    changed();
    ASSERT_EQ(strip->rows().size(), 3u);
    frame();
    // Helps may still be asked first, then by type: building, training, march.
    EXPECT_EQ(strip->rows()[0]->kind(), 3u);
    EXPECT_EQ(strip->rows()[0]->button()->text(), "speedUp.type3");
    EXPECT_EQ(strip->rows()[1]->kind(), 2u);
    EXPECT_EQ(strip->rows()[2]->kind(), 4u);
    // Within the free time (6 minutes) the building job finishes free.
    setNow(kNow + 400);
    frame();
    EXPECT_EQ(strip->rows()[0]->kind(), 1u);
    EXPECT_EQ(strip->rows()[0]->button()->text(), "speedUp.type1");

    // A free finish is sent and every row's button waits for the answer.
    nettest::LoopbackGameConnection server;
    windows->addChild(strip);  // the HUD's strip on screen
    tap(strip->rows()[0]->button());
    const auto sent = requests(server, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(5082u, 3u));
    for (const auto& row : strip->rows()) EXPECT_FALSE(row->button()->enabled());

    // Items for the training, the way home of a rally march too.
    rally->subType = 24;
    changed();
    frame();
    EXPECT_EQ(strip->rows()[2]->kind(), 2u);
}

TEST_F(QueueStripTest, MoreThanTwoJobsCollapseBehindTheArrow) {
    for (uint32_t i = 0; i < 3; ++i) job(1100 + i, 600, 300, 4);
    changed();
    EXPECT_EQ(strip->rows().size(), 2u);
    EXPECT_TRUE(strip->arrow()->visible());
    EXPECT_EQ(strip->arrowImage(), "img_downArrow");
    strip->onArrow();
    EXPECT_EQ(strip->rows().size(), 3u);
    EXPECT_EQ(strip->arrowImage(), "img_closeBtn");
    // One ends: two left, the strip collapses by itself.
    game::TimeQueueData::getInstance().timeList()->pop_back();
    changed();
    EXPECT_TRUE(strip->collapsed());
    EXPECT_FALSE(strip->arrow()->visible());

    // Seven expanded: five rows high, the rest scroll.
    for (uint32_t i = 0; i < 5; ++i) job(1200 + i, 600, 300, 4);
    changed();
    strip->onArrow();
    EXPECT_EQ(strip->rows().size(), 7u);
    EXPECT_DOUBLE_EQ(strip->background()->height(), 5 * game::MainUiTimeQueueItem::HEIGHT + 10);
}

TEST_F(QueueStripTest, TheQueueButtonRocksWithItsCountUntilStopped) {
    auto button = std::make_shared<game::TaskReceiveButton>();
    button->shake(3);
    EXPECT_TRUE(button->rocking());
    EXPECT_TRUE(button->tips()->visible());
    EXPECT_NEAR(button->rotation(), -game::TaskReceiveButton::ROCK_ANGLE, 1e-12);
    frame(0.1);
    frame(0.8);  // four swings of 0.2 s: done, the restart waits
    EXPECT_FALSE(button->rocking());
    frame(2.0);
    EXPECT_TRUE(button->rocking()) << "rocking again after 2 s";
    button->stopShake(0);
    EXPECT_DOUBLE_EQ(button->rotation(), 0);
    EXPECT_FALSE(button->tips()->visible());
    frame(3.0);
    EXPECT_FALSE(button->rocking());
    button->dispose();
}

}  // namespace

// A tap on a row, beside its button, opens the building its job works in:
// a troop-training job its barracks, a forging job the forge alone (every
// other panel closed first); other rows and the button itself open nothing.
TEST_F(QueueStripTest, ARowLeadsToTheBuildingOfItsJob) {
    std::vector<game::BuildDataVo*> opened;
    game::BuildingPanels::add("BarbackMediator", [&opened](uint32_t, game::BuildDataVo* building) {
        opened.push_back(building);
        return std::shared_ptr<engine::Mediator>();
    });
    game::BuildDataVo& barracks = record(7, game::BuildType::BARRACKS, 3, 1007);
    game::BuildDataVo& forge = record(9, game::BuildType::FORGE, 2, 1009);
    auto building = job(1001, 1200, 700);
    auto training = job(1007, 600, 300, game::TimeQueueType::ARMY);
    training->subType = game::TimeQueueSubType::ARMY_TRAINING;
    auto forging = job(1009, 600, 500, game::TimeQueueType::EQUIP);
    forging->subType = 26;
    changed();
    frame();
    ASSERT_EQ(strip->rows().size(), 2u) << "collapsed";
    testsupport::TouchDriver driver(1136, 640);
    driver.stage()->addChild(strip);
    auto tapOn = [&](const rt::DisplayObject& target) {
        const rt::Rectangle box = target.getBounds(*driver.stage());
        driver.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    auto rowOf = [&](uint32_t type) -> game::MainUiTimeQueueItem* {
        for (const auto& row : strip->rows())
            if (row->type == type) return row.get();
        return nullptr;
    };
    ASSERT_NE(rowOf(game::TimeQueueType::BUILDING), nullptr);
    tapOn(*rowOf(game::TimeQueueType::BUILDING)->label());
    EXPECT_TRUE(opened.empty()) << "a building job";
    ASSERT_NE(rowOf(game::TimeQueueType::ARMY), nullptr);
    tapOn(*rowOf(game::TimeQueueType::ARMY)->button());
    EXPECT_TRUE(opened.empty()) << "the speed-up button";
    busEvents.clear();
    tapOn(*rowOf(game::TimeQueueType::ARMY)->label());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], &barracks);
    EXPECT_TRUE(busEvents.empty()) << "the barracks opens over what is open";

    // Another building's panel stands open when the forging row is tapped.
    engine::Pools::eventDispatcher->dispatchEventWith(
        game::ViewManager::ADD_PANEL, false,
        game::BuildingPanels::make("CentralCityMediator", game::BuildType::FORTRESS, slot(1)));
    ASSERT_EQ(engine::PanelManager::instance().openPanels().size(), 1u);
    tapOn(*strip->arrow());
    ASSERT_EQ(strip->rows().size(), 3u) << "expanded";
    ASSERT_NE(rowOf(game::TimeQueueType::EQUIP), nullptr);
    tapOn(*rowOf(game::TimeQueueType::EQUIP)->label());
    EXPECT_EQ(busEvents, std::vector<std::string>{game::ViewManager::REMOVE_ALL_PANEL});
    const auto& open = engine::PanelManager::instance().openPanels();
    ASSERT_EQ(open.size(), 1u) << "the forge alone";
    auto panel = std::dynamic_pointer_cast<game::BuildingMediator>(open.begin()->second);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->buildingData(), &forge);
    EXPECT_EQ(opened.size(), 1u) << "no other building";
    strip->removeFromParent();
}
