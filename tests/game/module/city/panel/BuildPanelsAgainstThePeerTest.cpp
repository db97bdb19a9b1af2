// The building panels against the local test peer: a normal upgrade from
// the city hall's panel becomes a running job that the open panel counts
// down, and an instant upgrade raises the level at once for the gold its
// panel showed.

#include <gtest/gtest.h>

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/manager/PanelManager.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/ItemSortType.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildAndUplevSkin.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/city/panel/CityHallRows.h"
#include "game/module/city/panel/CityPanels.h"
#include "game/module/support/PanelStage.h"
#include "game/net/session/EconomyLoopback.h"
#include "peer/PeerShop.h"

namespace {

// The sample account's city hall stands on slot 1.
constexpr uint32_t HALL_SLOT = 1;
constexpr uint32_t SPEED_UP = 400001;

// Each test starts from cleared panel registries and its own static data, and drives the client by
// pressing the panels' own buttons. Where the outcome depends on the peer, the test waits in pump
// until the client's data shows it.
class BuildPanelsAgainstThePeerTest : public sessiontest::EconomyLoopback {
protected:
    void SetUp() override {
        // The base goes first because the shop below is built from its peer and state. GTEST_SKIP
        // returns from SetUp at once, so on that path shop stays null, yet TearDown still runs and
        // must cope with it.
        EconomyLoopback::SetUp();
        if (!stage.open()) GTEST_SKIP() << "no sample app folder";
        game::BuildingPanels::resetForTests();
        game::BuildingPanelOpeners::resetForTests();
        game::CityPanels::registerPanels();
        auto data = std::make_shared<game::MyStaticData>();
        citypanel::addCityHallRows(*data);
        // An hour's speed-up in the gold shop, which prices the instant upgrade on both sides.
        game::ItemCfgVo speedUp;
        speedUp.id = SPEED_UP;
        speedUp.sort = game::ItemSortType::SPEED_QEUEUE_SECOND;
        data->item.add(speedUp.id, speedUp);
        engine::Pools::staticData = data;
        shop = std::make_unique<testpeer::PeerShop>(*peer, *state);
        // The closing 80 is the price that the instant upgrade test reads from the panel and later
        // finds taken from the gold.
        shop->goods = {{testpeer::PeerShop::GOLD_SHOP, SPEED_UP, 3600, 0, 1, 80}};
        buildings->priceFromTheGoldShop(*shop);
    }
    void TearDown() override {
        // The shop was built on the base's peer and state, so it is released before the base tears
        // down.
        shop.reset();
        stage.close();
        game::BuildingPanels::resetForTests();
        game::BuildingPanelOpeners::resetForTests();
        engine::Pools::staticData.reset();
        EconomyLoopback::TearDown();
    }
    // Looks the slot up afresh on each call, so a pump condition sees what the city data holds at
    // that moment, not a pointer kept from before an update.
    static game::BuildDataVo* slot(uint32_t index) {
        return game::CityData::cityDataFull->getBuildByIndex(index);
    }
    static const game::TimeQueueData::List& jobs() { return *game::TimeQueueData::getInstance().timeList(); }
    // The city hall's panel, then its upgrade panel above it.
    std::shared_ptr<game::BuildAndUplevMaditor> openUpgrade() {
        game::CityLogic::showBuildUi(slot(HALL_SLOT)->type, HALL_SLOT);
        auto hall =
            std::dynamic_pointer_cast<game::BuildingMediator>(engine::PanelManager::instance().getPanel(
                engine::Mediator::classNameOf<game::BuildingMediator>()));
        // An ASSERT macro can't be used in a function that returns a value, so the failure is
        // recorded here and null handed back. Callers must assert the result before using it.
        EXPECT_TRUE(hall);
        if (!hall) return nullptr;
        hall->buildingView()->upBtn->dispatchEventWith(rt::PackButton::TRIGGERED, true);
        return std::dynamic_pointer_cast<game::BuildAndUplevMaditor>(
            engine::PanelManager::instance().getPanel(
                engine::Mediator::classNameOf<game::BuildAndUplevMaditor>()));
    }

    featuretest::PanelStage stage;
    std::unique_ptr<testpeer::PeerShop> shop;
};

TEST_F(BuildPanelsAgainstThePeerTest, ANormalUpgradeRunsAsAJobThatTheBuildingsPanelCountsDown) {
    loginAndSettle();
    ASSERT_EQ(slot(HALL_SLOT)->level, 3u);
    auto upgrade = openUpgrade();
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->skinView()->buildLevel(), 4u);
    EXPECT_TRUE(upgrade->skinView()->upBtn->enabled());
    upgrade->skinView()->upBtn->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    // Checked before any pump, so the closing must come from the press itself and not wait for the
    // peer's answer.
    EXPECT_FALSE(engine::PanelManager::instance().hasPanel()) << "every panel closes once it has sent";
    // The job and the slot's status must both be there before going on. This also guards the call
    // to front() below, which is undefined on an empty list.
    ASSERT_TRUE(pump([&] { return jobs().size() == 1 && slot(HALL_SLOT)->status == 2; }));
    // The job carries the level being built towards, 3 + 1 = 4, not the present one.
    EXPECT_EQ(jobs().front()->data4, 4u);

    // The city hall's panel now shows the job and counts it down.
    game::CityLogic::showBuildUi(slot(HALL_SLOT)->type, HALL_SLOT);
    // The earlier panels are closed, so the newly opened one has to be fetched again.
    auto hall = std::dynamic_pointer_cast<game::BuildingMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::BuildingMediator>()));
    ASSERT_TRUE(hall);
    EXPECT_TRUE(hall->buildingView()->timeBar->visible());
    // The configured 2 minutes of level 4, which the upgrade panel promised; within the free time.
    EXPECT_EQ(hall->buildingView()->timeBar->totalTime(), 120u);
    stage.juggler->advanceTime(0.1);
    EXPECT_EQ(hall->oldType(), 1u);
}

TEST_F(BuildPanelsAgainstThePeerTest, AnInstantUpgradeRaisesTheLevelAtOnce) {
    loginAndSettle();
    // The goods have to reach the client before the upgrade panel opens, since the panel takes its
    // instant price from them.
    ASSERT_TRUE(pump([] { return !game::ShopInfoData::getInstance().getGoodsVosByShopType(1001).empty(); }));
    auto upgrade = openUpgrade();
    ASSERT_TRUE(upgrade);
    // The price is that of one whole speed-up, although level 4 takes only 120 seconds of its
    // hour.
    ASSERT_EQ(upgrade->skinView()->buildnowspend(), 80u);
    // This press only raises a confirmation; the upgrade goes ahead once YES is pressed there.
    upgrade->skinView()->dispBtn->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    const auto& open = engine::JAlert::openAlerts();
    ASSERT_FALSE(open.empty());
    auto render = std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
    ASSERT_TRUE(render);
    // Button data and buttons run in parallel, so the index of the YES flag finds its button
    // wherever it stands. The shared pointer in render keeps the content alive even if the press
    // closes the alert.
    for (size_t i = 0; i < render->btnDatas().size(); ++i)
        if (render->btnDatas()[i].btnFlag == engine::JAlert::YES)
            render->btns()[i]->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    EXPECT_FALSE(engine::PanelManager::instance().hasPanel());
    ASSERT_TRUE(pump([&] { return slot(HALL_SLOT)->level == 4; }));
    EXPECT_TRUE(jobs().empty());
    // Gold gets its own wait, as it need not change in the same pass as the level: 1000 - 80
    // leaves 920.
    ASSERT_TRUE(pump([&] { return gold() == 1000 - 80; })) << "the price the panel showed";
}

}  // namespace
