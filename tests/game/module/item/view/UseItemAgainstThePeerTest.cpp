// The item-use panel against the local test peer: a running upgrade sped up
// from the building panel's speed-up button with a gold-shop offer that the
// server buys and spends at once (the job ends, the gold is taken and the
// panel closes with its job); and item mode, where a held stack is used
// (5031 action 7), an offer bought and used (5031 action 12) or only bought
// (5029 action 5), while gold short of the price or a refused use sends
// nothing, and every row stays locked until the reply.

#include <gtest/gtest.h>

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/loading/Resource.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/manager/PanelManager.h"
#include "game/common/LocalStore.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildAndUplevSkin.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/city/panel/CityHallRows.h"
#include "game/module/city/panel/CityPanels.h"
#include "game/module/item/view/ItemPanels.h"
#include "game/module/item/view/UseItemList.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/item/view/UseItemRender.h"
#include "game/module/support/PanelStage.h"
#include "game/module/support/PlayerTap.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "runtime/io/AppFolders.h"
#include "support/RenderTestSupport.h"

namespace {

class UseItemAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        // Jobs longer than the free time (the hall's configured 2 minutes are within it), for speed-ups to
        // take.
        buildings->secondsPerLevel = 300;
        rt::AppFolders::getInstance().setDocumentsFolder(documents.path());
        game::LocalStore::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        engine::Pools::resource = std::make_shared<engine::Resource>();
        if (!stage.open()) GTEST_SKIP() << "no sample app folder";
        game::BuildingPanels::resetForTests();
        game::BuildingPanelOpeners::resetForTests();
        game::CityPanels::registerPanels();
        game::ItemPanels::registerPanels();
        auto data = std::make_shared<game::MyStaticData>();
        citypanel::addCityHallRows(*data);
        game::ItemCfgVo speedUp;
        speedUp.id = 400001;
        speedUp.sort = 201;
        speedUp.subType = 3;
        data->item.add(speedUp.id, speedUp);
        engine::Pools::staticData = data;
        // An hour's speed-up for 80 gold, and the five minutes' for 10 (data 1: their seconds).
        economy->shop.goods = {{1001, 400001, 300, 0, 1, 10}, {1001, 400001, 3600, 0, 1, 80}};
    }
    void TearDown() override {
        stage.close();
        game::BuildingPanels::resetForTests();
        game::BuildingPanelOpeners::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        engine::Pools::staticData.reset();
        game::LocalStore::resetForTests();
        rt::AppFolders::getInstance().resetForTests();
        CityEconomyLoopback::TearDown();
    }
    static game::BuildDataVo* hallSlot() {
        return game::CityData::cityDataFull->getBuildByIndex(1);
    }  // the city hall's slot
    template <typename T>
    static std::shared_ptr<T> panel() {
        return std::dynamic_pointer_cast<T>(
            engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<T>()));
    }
    // As a player presses it: a control no finger can press fails the test.
    static void tap(const std::shared_ptr<rt::PackButton>& button) { featuretest::tap(button); }
    static void pressYes() {
        const auto& open = engine::JAlert::openAlerts();
        ASSERT_FALSE(open.empty());
        auto render = std::dynamic_pointer_cast<engine::DefaultAlertRender>(open.back()->itemRender());
        ASSERT_TRUE(render);
        for (size_t i = 0; i < render->btnDatas().size(); ++i)
            if (render->btnDatas()[i].btnFlag == engine::JAlert::YES) return tap(render->btns()[i]);
        FAIL() << "no YES";
    }

    testsupport::TempDir documents;
    featuretest::PanelStage stage;
};

TEST_F(UseItemAgainstThePeerTest, AGoldBoughtSpeedUpEndsTheUpgradeAndTakesTheGold) {
    loginAndSettle();
    ASSERT_TRUE(pump([] { return game::ShopInfoData::getInstance().getIndexsByShopType(1001).size() == 2; }));
    const uint32_t goldBefore = gold();
    // The upgrade starts as a job of 1200 seconds.
    game::CityLogic::showBuildUi(hallSlot()->type, hallSlot()->index);
    auto hall = panel<game::BuildingMediator>();
    ASSERT_TRUE(hall);
    tap(hall->buildingView()->upBtn);
    auto upgrade = panel<game::BuildAndUplevMaditor>();
    ASSERT_TRUE(upgrade);
    tap(upgrade->skinView()->upBtn);
    ASSERT_TRUE(pump([] {
        return game::TimeQueueData::getInstance().timeList()->size() == 1 && hallSlot()->status == 2;
    }));

    // The building panel's speed-up button opens the panel on the job.
    game::CityLogic::showBuildUi(hallSlot()->type, hallSlot()->index);
    hall = panel<game::BuildingMediator>();
    ASSERT_TRUE(hall);
    stage.juggler->advanceTime(0.1);
    ASSERT_EQ(hall->oldType(), 2u);
    tap(hall->buildingView()->upBtn);
    auto speedUps = panel<game::UseItemMediator>();
    ASSERT_TRUE(speedUps);
    EXPECT_EQ(speedUps->skinView()->keys(),
              (std::vector<std::string>{"-1", "1001&400001&300&0&1", "1001&400001&3600&0&1"}));

    // The hour's offer, bought and used in one step after the price question.
    auto hour =
        std::dynamic_pointer_cast<game::UseItemRender>(speedUps->skinView()->list()->getItemByIndex(2));
    ASSERT_TRUE(hour);
    tap(hour->button());
    pressYes();
    ASSERT_TRUE(pump([] { return game::TimeQueueData::getInstance().timeList()->empty(); }));
    ASSERT_TRUE(pump([&] { return gold() == goldBefore - 80; })) << gold();
    EXPECT_FALSE(panel<game::UseItemMediator>()) << "the panel closes with its job";
    EXPECT_FALSE(engine::ButtonCoolDownManager::getInstatnce().isCoolDown("time"));
}

TEST_F(UseItemAgainstThePeerTest, ItemModeUsesBuysAndUsesOrOnlyBuysAndLocksEveryRowUntilTheReply) {
    auto data = std::static_pointer_cast<game::MyStaticData>(engine::Pools::staticData);
    // VIP points items: 502001 held, 502002 sold only in packs of five, 502003 too dear, 502004 bought to
    // use.
    for (uint32_t type : {502001u, 502002u, 502003u, 502004u}) {
        game::ItemCfgVo row;
        row.id = type;
        row.sort = 502;
        row.subType = 1;
        row.usenow = type == 502002 ? 2 : 1;
        data->item.add(row.id, row);
    }
    for (uint32_t level = 1; level <= 3; ++level) {
        game::VipCfgVo row;
        row.id = row.lev = level;
        row.exp = 100 * level;
        data->vip.add(level, row);
    }
    economy->shop.goods.push_back({1001, 502002, 100, 0, 5, 30});
    economy->shop.goods.push_back({1001, 502003, 100, 0, 1, 999999});
    economy->shop.goods.push_back({1001, 502004, 100, 0, 1, 20});
    items->bag.push_back({900, 502001, 3, 0, 100, 0});
    loginAndSettle();
    ASSERT_TRUE(pump([] { return game::ShopInfoData::getInstance().getIndexsByShopType(1001).size() == 5; }));
    auto opened = engine::Mediator::create<game::UseItemMediator>(502u);
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      std::static_pointer_cast<engine::Mediator>(opened));
    auto panel = this->panel<game::UseItemMediator>();
    ASSERT_TRUE(panel);
    auto rowOf = [&](uint32_t itemType) -> std::shared_ptr<game::UseItemRender> {
        for (const auto& item : panel->skinView()->list()->items())
            if (auto render = std::dynamic_pointer_cast<game::UseItemRender>(item);
                render && render->itemType() == itemType)
                return render;
        return nullptr;
    };
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    auto held = [&] { return items->find(900) ? items->find(900)->amount : 0u; };
    struct Case {
        const char* name;
        uint32_t itemType;
        bool sends;
        uint32_t stackAfter;
        bool goldTaken;
    };
    const Case cases[] = {
        {"a held stack: one used (5031 action 7)", 502001, true, 2, false},
        {"an offer not held: bought and used (5031 action 12)", 502004, true, 2, true},
        {"a pack only sold: bought (5029 action 5)", 502002, true, 2, true},
        {"gold short of the price: the warning, nothing sent", 502003, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t goldBefore = gold();
        auto row = rowOf(c.itemType);
        ASSERT_TRUE(row);
        tap(row->button());
        // The buy reminder is on: an offer not held asks about its price first.
        if (c.itemType != 502001) pressYes();
        if (!c.sends) {
            EXPECT_FALSE(locks.isCoolDown("use_quick")) << "nothing sent, nothing locked";
            EXPECT_FALSE(engine::JAlert::openAlerts().empty()) << "the warning";
            engine::JAlert::resetForTests();
            continue;
        }
        EXPECT_TRUE(locks.isCoolDown("use_quick"));
        for (const auto& item : panel->skinView()->list()->items()) {
            auto render = std::dynamic_pointer_cast<game::UseItemRender>(item);
            ASSERT_TRUE(render);
            EXPECT_FALSE(render->button()->enabled()) << render->key() << " is locked until the reply";
        }
        ASSERT_TRUE(pump([&] { return !locks.isCoolDown("use_quick"); })) << "the reply unlocks the rows";
        ASSERT_TRUE(pump([&] { return held() == c.stackAfter; })) << held();
        if (c.goldTaken)
            EXPECT_TRUE(pump([&] { return gold() < goldBefore; }));
        else
            EXPECT_EQ(gold(), goldBefore);
    }

    // A refused use: the points are at the top already; the toast, nothing sent.
    game::CityData::player->vipExp = 600;
    auto row = rowOf(502001);
    ASSERT_TRUE(row);
    tap(row->button());
    EXPECT_FALSE(locks.isCoolDown("use_quick"));
    EXPECT_EQ(held(), 2u);
}

}  // namespace
