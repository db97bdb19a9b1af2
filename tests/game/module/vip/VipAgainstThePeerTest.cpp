// The VIP level-up pop-up and the buffs window against the local test peer:
// a pushed rise of the VIP points (5003 attribute 29) over two thresholds
// shows one pop-up for the new level, a rise that the VIP reply (5021)
// brings shows none; the item-effect pushes (5092) of the end of the list,
// an add and a delete refresh the open buffs window, the begin and the parts
// of the list do not.

#include <gtest/gtest.h>

#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/loading/Resource.h"
#include "engine/manager/PanelManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/IncrementCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/VIPData.h"
#include "game/module/increment/view/IncrementListItem.h"
#include "game/module/increment/view/IncrementMediator.h"
#include "game/module/support/PanelStage.h"
#include "game/module/vip/logic/VIPNetLogic.h"
#include "game/module/vip/view/VIPHintSuspender.h"
#include "game/module/vip/view/VipPanels.h"
#include "game/net/session/CityEconomyLoopback.h"

namespace {

// Each test logs in against the loopback peer, changes the peer's VIP record or pushes effects
// through economy->vip, and pumps until the client's own data shows the result. That data sits in
// singletons and engine::Pools, so TearDown has to clear what SetUp installs.
class VipAgainstThePeerTest : public sessiontest::CityEconomyLoopback {
protected:
    void SetUp() override {
        CityEconomyLoopback::SetUp();
        engine::Pools::resource = std::make_shared<engine::Resource>();
        // A skip returns from SetUp here and the test body does not run, but TearDown still does,
        // so it has to cope with a fixture that is only partly set up.
        if (!stage.open()) GTEST_SKIP() << "no sample app folder";
        game::Suspend::initilize(stage.alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        game::VipPanels::registerPanels();
        auto data = std::make_shared<game::MyStaticData>();
        // Levels 1 to 3 need 100, 200 and 300 points to go on: thresholds 100, 300 and 600.
        for (uint32_t level = 1; level <= 10; ++level) {
            game::VipCfgVo row;
            row.id = row.lev = level;
            // exp is the cost of leaving a level, not a running total. A level's threshold is the
            // sum of the rows below it, so level 4 starts at 100 + 200 + 300 = 600.
            row.exp = 100 * level;
            // Only three privileges are set, so a level has fewer lines than the separator table
            // counts on.
            row.addspeedbuild = row.addspeedfood = row.viptaskcount = level;
            data->vip.add(level, row);
        }
        game::IncrementCfgVo wood;
        wood.id = 2;
        wood.typeName = "wood";
        wood.sort = 105;
        wood.effecttype = 2020;
        data->increment.add(2, wood);
        // The item shares sort 105 and effect type 2020 with the wood row above. A pushed effect
        // carries the item id 600020, and these common values tie it to the wood bar.
        game::ItemCfgVo boost;
        boost.id = 600020;
        boost.sort = 105;
        boost.effecttype = 2020;
        data->item.add(boost.id, boost);
        engine::Pools::staticData = data;
        // Set before login, so the first VIP reply already carries it. Index 1 holds the points:
        // 99 is one short of level 2.
        economy->vip.vip = {0, 99, 1, 3, 20, 0};
    }
    void TearDown() override {
        game::VIPLogic::getInstance().setLevelUpView({});
        // Suspend was given the stage's alerts layer, so it is reset before the stage closes.
        game::Suspend::resetForTests();
        stage.close();
        game::IncrementData::getInstance().dataDispose();
        engine::Pools::staticData.reset();
        CityEconomyLoopback::TearDown();
    }
    // Keeps only the suspends that render a VIPHintSuspender, so another kind of dialog would not
    // be counted. An entry reads like "VIP3 gained 2".
    static std::vector<std::string> popUps() {
        std::vector<std::string> titles;
        for (const auto& open : game::Suspend::openSuspends())
            if (auto shown = std::dynamic_pointer_cast<game::VIPHintSuspender>(open->itemRender()))
                titles.push_back(shown->title()->text() + " gained " + std::to_string(shown->gained()));
        return titles;
    }
    // Gives 0 while there is no player, so a pump condition can poll it at any time.
    static uint32_t points() { return game::CityData::player ? game::CityData::player->vipExp : 0; }

    featuretest::PanelStage stage;
};

TEST_F(VipAgainstThePeerTest, APushedRiseShowsOnePopUpAndTheVipReplyNone) {
    loginAndSettle();
    // The push below is measured against the points already held, so the reply with its 99 points
    // has to be in first.
    ASSERT_TRUE(pump([] { return game::VIPData::getInstance().vip() != nullptr; }));
    EXPECT_EQ(points(), 99u);
    EXPECT_TRUE(popUps().empty());

    // 99 to 300 points: from level 1 over two thresholds to level 3.
    ASSERT_TRUE(economy->vip.pushPoints(300));
    ASSERT_TRUE(pump([] { return points() == 300; }));
    const auto shown = popUps();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "VIP3 gained 2");
    std::vector<size_t> separators;
    const auto lines = game::VIPHintSuspender::groupedLines(3);
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i]) separators.push_back(i);
    EXPECT_EQ(separators.size(), 3u) << "after lines 1, 6 and 9, at the end when the level has fewer";
    // Clears the pop-up of the push, so the empty check below speaks for the reply alone.
    game::Suspend::closeAll();

    // The VIP reply brings 700 points (level 4): no pop-up.
    economy->vip.vip[1] = 700;
    // Going from 300 to 700 crosses the threshold at 600, so the missing pop-up is due to the
    // reply's path and not to an unchanged level.
    game::VIPNetLogic::requestVip();
    ASSERT_TRUE(pump([] { return points() == 700; }));
    EXPECT_TRUE(popUps().empty());
}

TEST_F(VipAgainstThePeerTest, TheEndAddAndDeletePushesRefreshTheBuffsWindow) {
    loginAndSettle();
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      game::PanelClass::of<game::IncrementMediator>());
    auto window = std::dynamic_pointer_cast<game::IncrementMediator>(
        engine::PanelManager::instance().getPanel(engine::Mediator::classNameOf<game::IncrementMediator>()));
    ASSERT_TRUE(window);
    // Looks the row up again on each call, so no check relies on a refresh keeping the same row
    // object. Wood is the only kind in the table, hence index 0.
    auto woodBar = [&] {
        auto row = std::dynamic_pointer_cast<game::IncrementListItem>(
            window->skinView()->kindList()->getItemByIndex(0));
        return row ? row->timeBar() : nullptr;
    };
    ASSERT_TRUE(woodBar());
    EXPECT_FALSE(woodBar()->visible());
    const auto now = uint32_t(game::HeartBeat::getInstance().systemDate() / 1000);
    // The times are in seconds: begun 600 ago, ending 3000 from now. 3000 seconds are 50 minutes,
    // the "00:50:00" read below.
    const testpeer::PeerFrames::Effect boost{600020, 25, 0, now - 600, now + 3000};
    auto& buffs = game::IncrementData::getInstance();
    // The begin and a part of the list fill the store, and the window waits for the list's end.
    ASSERT_TRUE(economy->vip.pushEffects(1, {}));
    ASSERT_TRUE(economy->vip.pushEffects(2, {boost}));
    // Waiting for the stored effect proves that the pushes have arrived. Without it the hidden bar
    // would pass simply because nothing had been handled yet.
    ASSERT_TRUE(pump([&] { return buffs.size() == 1; }));
    EXPECT_FALSE(woodBar()->visible()) << "no refresh before the end of the list";
    ASSERT_TRUE(economy->vip.pushEffects(3, {}));
    ASSERT_TRUE(pump([&] { return woodBar()->visible(); })) << "the end of the list refreshes it";
    EXPECT_EQ(woodBar()->textField()->text(), "00:50:00");
    // The delete goes before the add because the bar is already showing: it must first vanish for
    // its return to prove that the add refreshes too.
    ASSERT_TRUE(economy->vip.pushEffects(5, {boost}));
    ASSERT_TRUE(pump([&] { return buffs.size() == 0 && !woodBar()->visible(); })) << "a delete refreshes it";
    ASSERT_TRUE(economy->vip.pushEffects(4, {boost}));
    ASSERT_TRUE(pump([&] { return woodBar()->visible(); })) << "an add refreshes it";
}

}  // namespace
