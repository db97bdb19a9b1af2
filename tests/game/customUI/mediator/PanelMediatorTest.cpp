/*
 * Opens panels through bus events and presses their buttons, to check what the common frame does
 * with its cash display, back button and gold button. An ADD_PANEL event goes out on the
 * dispatcher, the view manager opens the panel, and the frame's buttons send further events that a
 * list records in order. That list, the open panels and the stored toasts are what the tests
 * compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/manager/PanelManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/mediator/PanelMediator.h"
#include "game/data/CityData.h"
#include "game/data/type/EventType.h"
#include "game/module/buy/view/BuyMediator.h"
#include "game/module/pay/view/BuySkin.h"
#include "game/module/support/PlayerTap.h"
#include "game/net/session/PusherConfig.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/display/Sprite.h"
#include "support/UiPackSupport.h"

using engine::Pools;
using game::PanelClass;
using game::ViewManager;

namespace {

// A feature panel on the common frame.
class ShopPanel : public game::PanelMediator {
public:
    // Hands the base a fresh common skin and adds nothing, so what the tests see comes from
    // PanelMediator itself.
    ShopPanel() : PanelMediator(engine::SkinBase::create<game::PanelBaseSkin>()) {}
};

// Panels opened and closed by bus events through the switchboard, on a
// layer of their own, with the sample pack and a language table.
class PanelMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        game::PanelClass::enroll<game::BuyMediator>();  // as the client does at start-up
        engine::GameConfig::WIDTH_HEIGHT_RATIO = "1610";
        // Needed by the listeners below and by the view manager, so it is created before both.
        Pools::eventDispatcher = std::make_shared<rt::EventDispatcher>();
        Pools::language = std::make_shared<rt::XmlTree>(
            rt::XmlTree::parse("<root><item><hint12>充值暂未开放</hint12></item></root>"));
        // The recorders are added before the view manager starts, so a request is noted ahead of
        // the events that opening the panel sends in turn.
        for (const std::string& type :
             {std::string(ViewManager::ADD_PANEL), std::string(ViewManager::REMOVE_PANEL),
              game::EventType::PAY_MONEY_FULL, game::EventType::PAY_MONEY_BACK})
            Pools::eventDispatcher->addEventListener(type,
                                                     [this, type](rt::Event&) { events.push_back(type); });
        engine::PanelManager::resetForTests();
        // Opened panels become children of this test's layer, which is how the tests see them come
        // and go.
        engine::PanelManager::instance().initParent(layer);
        ViewManager::resetForTests();
        ViewManager::instance().initialize();
        game::HintView::resetForTests();
        // The frame reads the cash from this player at set-up.
        game::CityData::player = std::make_shared<game::PlayerVo>();
        game::CityData::player->cash = 880;
    }
    // Runs after a skipped SetUp too, so it must cope with managers that were not set up. Open
    // panels are closed first, while managers and pools still exist.
    void TearDown() override {
        engine::PanelManager::instance().removeAllPanel();
        ViewManager::resetForTests();
        engine::PanelManager::resetForTests();
        game::HintView::resetForTests();
        game::PusherConfig::resetForTests();
        game::CityData::resetForTests();
        engine::GameConfig::resetForTests();
        Pools::resetForTests();
    }
    std::shared_ptr<ShopPanel> openShop() {
        // The panel's class travels as the event's data and tells the view manager what to open.
        Pools::eventDispatcher->dispatchEventWith(ViewManager::ADD_PANEL, false, PanelClass::of<ShopPanel>());
        // Drops the opening's own ADD_PANEL, so tests see only what follows.
        events.clear();
        return std::dynamic_pointer_cast<ShopPanel>(
            ViewManager::instance().getPanel(PanelClass::of<ShopPanel>()));
    }
    // As a player presses it: a control no finger can press fails the test.
    static void tap(const std::shared_ptr<rt::PackButton>& button) { featuretest::tap(button); }

    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    std::vector<std::string> events;
};

TEST_F(PanelMediatorTest, AnOpenedFrameShowsTheCashAndItsBackButtonClosesIt) {
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    // Kept because panel() gives null once the shop has closed.
    auto skin = shop->panel();
    EXPECT_EQ(skin->moneyText()->text(), "880") << "refreshed at set-up";
    EXPECT_EQ(skin->show()->parent(), layer.get());

    tap(skin->btn_back);
    EXPECT_EQ(events, std::vector<std::string>{ViewManager::REMOVE_PANEL});
    EXPECT_FALSE(ViewManager::instance().isPop(PanelClass::of<ShopPanel>()));
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(skin->show(), nullptr) << "the frame was disposed";
    EXPECT_EQ(shop->panel(), nullptr);
}

TEST_F(PanelMediatorTest, TheGoldButtonOpensTheRechargeWindowWhileTopUpIsOffered) {
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    tap(shop->panel()->btn_gold);
    EXPECT_EQ(events, (std::vector<std::string>{ViewManager::ADD_PANEL, game::EventType::PAY_MONEY_FULL}));
    auto buy = ViewManager::instance().getPanel(PanelClass::of<game::BuyMediator>());
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(ViewManager::instance().isPop(PanelClass::of<ShopPanel>())) << "the shop stays beneath";
    EXPECT_TRUE(game::HintView::saveArray().empty());

    // The recharge window's own close button (its frame's back button is hidden) closes it, and the main
    // screen hears it.
    events.clear();
    tap(std::static_pointer_cast<game::BuyMediator>(buy)->skin()->closeButton());
    EXPECT_EQ(events, (std::vector<std::string>{ViewManager::REMOVE_PANEL, game::EventType::PAY_MONEY_BACK}));
    EXPECT_FALSE(ViewManager::instance().isPop(PanelClass::of<game::BuyMediator>()));
}

TEST_F(PanelMediatorTest, WithTopUpSwitchedOffTheGoldButtonOnlyToasts) {
    game::PusherConfig::CLIENT_CHARGE = false;
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    tap(shop->panel()->btn_gold);
    EXPECT_TRUE(events.empty()) << "no panel is asked for";
    ASSERT_EQ(game::HintView::saveArray().size(), 1u);
    // The words come from hint12 in the language table of SetUp.
    EXPECT_EQ(game::HintView::saveArray().back().words, "充值暂未开放");
}

TEST_F(PanelMediatorTest, AReplacedGoldButtonAndADisposedMediatorHearNothing) {
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    auto skin = shop->panel();
    // Held here so that the old button outlives its replacement and can still be triggered.
    auto gold = skin->btn_gold;
    auto action = skin->changeGoldBtn("领取", "Red");
    // No finger reaches either button any more: their old listeners are what is tested.
    featuretest::triggerWithoutAFinger(gold);
    EXPECT_TRUE(events.empty()) << "the gold road is gone with its button";

    // Fetched before the frame is disposed, so that its old button can still be triggered
    // afterwards.
    auto back = skin->btn_back;
    shop->dipsose();
    featuretest::triggerWithoutAFinger(back);
    // The trigger must send no REMOVE_PANEL: the back button's listener went with the mediator.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(game::HintView::saveArray().empty());
}

}  // namespace
