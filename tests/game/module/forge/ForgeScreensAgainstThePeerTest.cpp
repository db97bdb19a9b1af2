// The forge's screens against the local test peer: orders from the order
// screen for coins (then running as the forging job) and for gold, each
// closing every panel but the forge, and a gem compose whose item updates
// redraw the gem list.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../city/panel/PanelFinger.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/loading/Resource.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/EquipNeedPeiFangCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"
#include "game/customUI/progress/ButtonProgress.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/view/ForgeMediator.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/ForgeSkin.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossDetailPage.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossListItem.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossPage.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoMediator.h"
#include "game/module/support/HeroLoopback.h"
#include "game/module/support/PanelStage.h"
#include "game/utils/TouchUtils.h"
#include "peer/PeerBuildings.h"

namespace {

using Skin = game::ForgeEquipListDetailSubInfoSkin;

// Joins the loopback login with a display stage, so that a tap on a real button sends a real
// request and the peer's answer changes the panels. SetUp writes the catalogue rows the screens
// draw from, openOrder brings up the panels, and the finger taps buttons by name, calling frame to
// let animations and network catch up.
class ForgeScreensAgainstThePeerTest : public featuretest::HeroLoopback {
protected:
    void SetUp() override {
        HeroLoopback::SetUp();
        // The skip returns from SetUp at once, but TearDown still runs. It therefore has to cope
        // with a null finger and with catalogue rows that were never added.
        if (!stage.open()) GTEST_SKIP() << "no sample app folder";
        game::TouchUtils::resetForTests();
        engine::Pools::resource = std::make_shared<engine::Resource>();
        equipment->giveForgeSamples();
        // The current catalogue is shared as const. The cast lets the test add rows to the same
        // store the screens read, so it has to follow the base SetUp.
        auto store = std::const_pointer_cast<game::MyStaticData>(game::MyStaticData::current());
        game::EquipCfgVo weapon;
        weapon.id = 110001;
        weapon.tpeyName = "equipName110001";
        weapon.catalog = "equip";
        weapon.icon = 110001;
        weapon.color = 3;
        weapon.limit_lev = 1;
        weapon.make_time = 600;
        store->equipment.add(weapon.id, weapon);
        game::EquipNeedPeiFangCfgVo recipe;
        // The recipe is stored under the id of the piece it makes; that shared number is what
        // links the two tables.
        recipe.id = weapon.id;
        recipe.spend_itemtype1 = 710001;
        recipe.spend_itemnum1 = 3;
        recipe.spend_itemtype2 = 710002;
        recipe.spend_itemnum2 = 1;
        recipe.cost_price = 5000;  // the sample's price, which the peer takes
        store->peifangType.add(recipe.id, recipe);
        for (auto& amount : state->amounts)
            if (amount.type == testpeer::PeerTavern::COINS) amount.value = 20000;  // two orders' worth
        // All eight types get an item row, but only the gems get an attribute row as well. For
        // 710001 the division by 10000 gives 71 and the loop goes on; for 200201 it gives 20 and
        // the gem row follows.
        for (uint32_t type : {710001u, 710002u, 200201u, 200101u, 200102u, 200103u, 200104u, 200106u}) {
            game::ItemCfgVo item;
            item.id = type;
            item.name = "itemName" + std::to_string(type);
            item.catalog = "item";
            item.icon = type;
            store->item.add(type, item);
            if (type / 10000 != 20) continue;
            game::ItemStarAttrCfgVo star;
            star.type = type;
            // The hundreds tell the gem families apart: 200201 / 100 is 2002 and gets gem type 0,
            // while 200101 / 100 is 2001 and gets type 1. The compose test taps category 1 to
            // reach the second family.
            star.gemtype = type / 100 == 2002 ? 0 : 1;
            star.catalog = "gem";
            star.icon = type;
            store->itemStarAttr.add(type, star);
        }
        // Item row for the speed-up that speedUpOffer puts in the shop; both have to use type
        // 10001.
        game::ItemCfgVo speedUp;
        speedUp.id = 10001;
        speedUp.sort = 201;
        store->item.add(speedUp.id, speedUp);
        // Comes last, so that the forge's rules start afresh from the rows added above.
        game::ForgeLogic::resetForTests();
    }
    void TearDown() override {
        // The finger has its layers on the stage, so it has to go before the stage is closed.
        finger.reset();
        stage.close();
        game::ForgeLogic::resetForTests();
        game::TouchUtils::resetForTests();
        HeroLoopback::TearDown();
    }
    // Moves the animations on by a tenth of a second and then lets pending network work finish.
    // The finger is given this as its callback.
    void frame() {
        stage.juggler->advanceTime(0.1);
        settle();
    }
    // A speed-up in the gold shop that prices the forge's time.
    static void speedUpOffer() {
        game::GoodsVo vo;
        vo.nItemType = 10001;
        vo.nItemData1 = 600;
        vo.sBuyAmount = 1;
        vo.sShopType = 1001;
        // The index repeats the shop type, item type, data and amount set above, so a change to
        // one of those fields has to be made here too.
        vo.index = game::GoodsVo::makeIndex(1001, 10001, 600, 0, 1);
        vo.setPrice(10);
        game::ShopInfoData::getInstance().addGoodsVo(vo);
    }
    // Opens the forge first and the order screen after it, so that both are up when an order is
    // accepted. The shop offer goes in before them, ready for the gold price. Catalogue type 0
    // selects the weapons, and the positions 0, 0, 0 lead to piece 110001, which the order test
    // finds in its request.
    std::shared_ptr<game::ForgeEquipListDetailSubInfoMediator> openOrder() {
        speedUpOffer();
        game::openForgePanel(engine::Mediator::create<game::ForgeMediator>());
        game::ForgeLogic::getInstance().staticType(0);
        auto order = engine::Mediator::create<game::ForgeEquipListDetailSubInfoMediator>(0, 0, 0);
        game::openForgePanel(order);
        frame();
        // Assigning the new finger directly would build it before destroying the old one, and the
        // old one would then take the new layers away.
        finger.reset();  // a finger leaving takes the layers off its stage
        finger = std::make_unique<citypanel::PanelFinger>(stage.windows, stage.alerts, [this] { frame(); });
        finger->settle();
        return order;
    }
    // The panel manager finds panels by class name, and a null result means the panel is closed.
    template <typename T>
    static bool isOpen() {
        return bool(engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<T>()));
    }

    featuretest::PanelStage stage;
    // Declared after the stage so that it is destroyed before it, even if TearDown did not reset
    // it.
    std::unique_ptr<citypanel::PanelFinger> finger;
};

TEST_F(ForgeScreensAgainstThePeerTest, OrdersForCoinsAndForGoldFromTheOrderScreen) {
    loginAndSettleAll();
    // Taken before both orders. The coin order starts a job and adds no piece, so after the gold
    // order the list has to be exactly one longer.
    const size_t pieces = game::EquipInfoData::getInstance().list().size();
    struct Step {
        const char* what;
        const char* button;
        uint32_t param;
    };
    // With coins first, the second round also shows that an order for gold goes through while a
    // forging job is running.
    for (const Step& step : {Step{"for coins", Skin::BUTTON_NAMES[Skin::COINS], 0},
                             Step{"at once for gold", Skin::BUTTON_NAMES[Skin::GOLD], 1}}) {
        SCOPED_TRACE(step.what);
        auto order = openOrder();
        const size_t before = framesOf(testpeer::Role::Game, testpeer::PeerEquipment::EQUIP_INFO);
        ASSERT_TRUE(finger->press(step.button));
        ASSERT_TRUE(pump(
            [&] { return framesOf(testpeer::Role::Game, testpeer::PeerEquipment::EQUIP_INFO) > before; }));
        auto frames = peer->frames(testpeer::Role::Game, testpeer::PeerEquipment::EQUIP_INFO);
        auto body = frames.back().body();
        // Guards the byte reads below, the highest of which is at offset 12.
        ASSERT_GE(body.size(), 16u);
        EXPECT_EQ(body[0] | body[1] << 8, 7) << "action 7";
        // The numbers are sent low byte first. The type 110001 arrives as 177, 173, 1, and 177 +
        // 173 * 256 + 1 * 65536 gives it back. The fourth byte can be left out because the value
        // fits in three.
        EXPECT_EQ(body[8] | body[9] << 8 | body[10] << 16, 110001);
        // The low byte is enough, since the parameter is 0 or 1.
        EXPECT_EQ(uint32_t(body[12]), step.param);
        ASSERT_TRUE(pump([&] { return !isOpen<game::ForgeEquipListDetailSubInfoMediator>(); }))
            << "acceptance closes the order screen";
        EXPECT_TRUE(isOpen<game::ForgeMediator>()) << "and leaves the forge";
        if (step.param == 0) {
            // The job may arrive after the answer that closed the screen, so it gets its own wait.
            // The reopened order screen needs it to show the coin button disabled.
            ASSERT_TRUE(pump([] { return game::TimeQueueData::getInstance().getQueueByType(6) != nullptr; }));
            // The job now holds the coins back, whatever the recipe says.
            auto again = openOrder();
            EXPECT_FALSE(again->skin()->buttons()[Skin::COINS]->enabled());
            EXPECT_TRUE(again->skin()->buttons()[Skin::GOLD]->enabled());
            engine::PanelManager::instance().removeAllPanel();
        } else {
            EXPECT_TRUE(pump([&] { return game::EquipInfoData::getInstance().list().size() == pieces + 1; }));
        }
        // openOrder puts up both panels again, so a round has to start with none left.
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(ForgeScreensAgainstThePeerTest, AComposeIsRedrawnByTheItemUpdates) {
    loginAndSettleAll();
    ASSERT_EQ(game::ItemInfoData::getInstance().getItemNumByType(200102), 8u);
    // The page stands directly on the window layer and not in a panel, so the panel manager does
    // not know it. That is why the test disposes of it itself at the end.
    auto page = engine::ViewBaseSkin::create<game::GemstoneCompossPage>(600, 600);
    stage.windows->addChild(page);
    finger = std::make_unique<citypanel::PanelFinger>(stage.windows, stage.alerts, [this] { frame(); });
    finger->settle();
    ASSERT_TRUE(finger->press("gemCategory1"));
    ASSERT_TRUE(finger->press("gem63"));  // 4 of level 1
    ASSERT_TRUE(page->buttons()[game::GemstoneCompossPage::COMPOSE]->enabled());
    ASSERT_TRUE(finger->press(game::GemstoneCompossPage::BUTTON_NAMES[game::GemstoneCompossPage::COMPOSE]));
    // One compose uses all four gems of level 1, so their count falls to 0 while level 2 goes from
    // 8 to 9.
    ASSERT_TRUE(pump([] { return game::ItemInfoData::getInstance().getItemNumByType(200101) == 0; }));
    settle();
    EXPECT_EQ(game::ItemInfoData::getInstance().getItemNumByType(200102), 9u);
    // The rows follow the bag, without a mark, and compose waits for a tap.
    size_t marks = 0;
    // Rows of another kind fail the cast and are passed over, and an empty mark slot adds nothing.
    // The sum is the number of marks still visible in the whole list.
    for (const auto& row : page->list()->list()->items())
        if (auto gems = std::dynamic_pointer_cast<game::GemstoneCompossListItem>(row))
            for (const auto& mark : gems->marks()) marks += mark && mark->visible();
    EXPECT_EQ(marks, 0u);
    EXPECT_FALSE(page->buttons()[game::GemstoneCompossPage::COMPOSE]->enabled());
    page->dispose();
}

// Both rounds order for coins and end in a cancel; the first speeds the job up before that. The
// round has to remove its job, because a running one disables the coin button the next round taps.
TEST_F(ForgeScreensAgainstThePeerTest, TheForgingJobShowsOnTheForgeAndIsSpedUpAndCancelledAmongTheJobs) {
    testpeer::PeerBuildings buildings(*peer, *state, *items);
    equipment->runJobs(buildings);
    // The speed-up takes off 900 of the 3600 seconds, so 2700 remain and there is still a job to
    // cancel. A shorter job could end by itself and hide the cancel.
    equipment->forgeSeconds = 3600;                    // longer than a speed-up
    items->bag.push_back({70, 400003, 2, 0, 900, 0});  // two 15-minute speed-ups (data 1: seconds)
    loginAndSettleAll();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "sped up" : "cancelled");
        auto order = openOrder();
        const size_t before = framesOf(testpeer::Role::Game, 5082);
        ASSERT_TRUE(finger->press(Skin::BUTTON_NAMES[Skin::COINS]));
        ASSERT_TRUE(pump([] { return game::TimeQueueData::getInstance().getQueueByType(6) != nullptr; }));
        settle();
        auto forge = std::dynamic_pointer_cast<game::ForgeMediator>(
            engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::ForgeMediator>()));
        ASSERT_TRUE(forge && forge->forgeView());
        EXPECT_TRUE(forge->forgeView()->barShown()) << "the forge panel shows the job";
        // The id is copied because the job it belongs to is gone by the end of the round.
        const game::UInt64 id = game::TimeQueueData::getInstance().getQueueByType(6)->id;
        if (round == 0) {
            game::TimeQueueNetLogic::getInstance().speedUp(id, 2, 400003, 900);
            ASSERT_TRUE(pump([] {
                // The job is looked up again on each try, since it may be missing or replaced
                // while the answer is being handled.
                auto job = game::TimeQueueData::getInstance().getQueueByType(6);
                return job && job->speedUpTime == 900;
            }));
        }
        game::TimeQueueNetLogic::getInstance().requestRemoveQueue(id);
        ASSERT_TRUE(pump([] { return game::TimeQueueData::getInstance().getQueueByType(6) == nullptr; }));
        settle();
        EXPECT_FALSE(forge->forgeView()->barShown()) << "the bar goes with the job";
        auto frames = peer->frames(testpeer::Role::Game, 5082);
        // The first round sends two frames, speed-up and cancel, and the second just the cancel.
        // Because before is the count at the start of the round, frames[before] is the first frame
        // sent in it.
        ASSERT_EQ(frames.size(), before + (round == 0 ? 2 : 1));
        if (round == 0) {
            auto speed = frames[before].body();
            EXPECT_EQ(speed[0] | speed[1] << 8, 3) << "a speed-up";
        }
        auto cancel = frames.back().body();
        EXPECT_EQ(cancel[0] | cancel[1] << 8, 6) << "a cancel";
        engine::PanelManager::instance().removeAllPanel();
    }
}

}  // namespace
