// The speed-up panel against the local test peer: a running upgrade sped up
// from the building panel's speed-up button with a gold-shop offer that the
// server buys and spends at once; the job ends, the gold is taken and the
// panel closes with its job.

#include <gtest/gtest.h>

#include "engine/display/DefaultAlertRender.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/loading/Resource.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "engine/manager/PanelManager.h"
#include "game/common/LocalStore.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/mediator/BuildingMediator.h"
#include "game/customUI/mediator/BuildingPanelOpeners.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildAndUplevSkin.h"
#include "game/module/city/panel/CityHallRows.h"
#include "game/module/city/panel/CityPanels.h"
#include "game/module/item/view/ItemPanels.h"
#include "game/module/item/view/UseItemList.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/item/view/UseItemRender.h"
#include "game/module/support/PanelStage.h"
#include "game/net/session/CityEconomyLoopback.h"
#include "runtime/io/AppFolders.h"
#include "support/RenderTestSupport.h"

namespace {

class UseItemAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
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
        // An hour's speed-up for 80 gold, and the five minutes' for 10.
        economy->shop.goods = {{1001, 400001, 5, 0, 1, 10}, {1001, 400001, 60, 0, 1, 80}};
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
    static void tap(const std::shared_ptr<rt::PackButton>& button) {
        button->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    }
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
              (std::vector<std::string>{"-1", "1001&400001&5&0&1", "1001&400001&60&0&1"}));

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

}  // namespace
