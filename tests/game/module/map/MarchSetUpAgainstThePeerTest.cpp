// The march set-up against the local test peer: the send-troops panel's
// time query answered from the distance and the troops, its march started
// and followed into the march store; the scout dialog's time and cost and
// its scout march; a reinforcement capped at the embassy's room; and a
// march refused once every march slot is out.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/manager/PanelManager.h"
#include "game/common/LocalStore.h"
#include "game/common/PanelClass.h"
#include "game/common/SettingLogic.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/core/ErrorAlert.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/MyStaticData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/MapPanelsLoopback.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingItem.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingList.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingMediator.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingSkin.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutSkin.h"
#include "game/module/map/country/view/buildUI/MapReinforceAlertRender.h"
#include "game/module/map/country/view/buildUI/MapScoutAlertRender.h"
#include "game/module/support/PlayerTap.h"
#include "peer/PeerMap.h"
#include "runtime/display/Sprite.h"

namespace {

// Plays the march dialogs as a player would, by tapping their buttons, and checks what the peer's
// answers put on screen and into the store of the player's own marches. SetUp loads these few
// texts, opens the panel stage and gives the peer its march speeds and three cities; onTheMap then
// logs in and supplies troops. A test opens a dialog, taps through it and pumps until the peer's
// reply arrives. The refusal text under protocol5207 is the one the last test looks for in the
// error alert.
const char* const kLanguage = R"(<language>
  <alert><title><warning>Warning</warning><hint>Hint</hint></title></alert>
  <errorCode><protocol5207><result4>No march slot left</result4></protocol5207></errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <map><word18>Send troops</word18><word13>Go</word13><word20>Max</word20></map>
  <Z_K>K</Z_K>
</language>)";

class MarchSetUpAgainstThePeerTest : public maptest::MapPanelsLoopback {
protected:
    void SetUp() override {
        MapPanelsLoopback::SetUp();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kLanguage));
        // Skipping here leaves SetUp at once and the test body does not run, but TearDown still
        // does, so it has to cope with a stage that never opened.
        if (!openStage()) GTEST_SKIP() << "no sample app folder";
        auto data = std::make_shared<game::MyStaticData>();
        // The ids match the three troop types that onTheMap puts into the city.
        for (uint32_t id : {1u, 2u, 3u}) {
            game::ArmyTypeCfgVo row;
            row.id = id;
            row.function_type = 1;
            row.original_type = 1;
            row.carry = 10;
            data->armyType.add(id, row);
        }
        engine::Pools::staticData = data;
        // March time is distance times 6 s plus troops divided by 20. From home (80, 350) to (70,
        // 340) both axes differ by 10, and that counts as 10 cells, not as the longer diagonal.
        map->secondsPerCell = 6;
        map->troopsPerSecond = 20;
        map->objects = {
            homeCity(),
            {.id = 2004, .x = 70, .y = 340, .objType = 3, .owner = 8, .userName = "Bare"},
            {.id = 2005, .x = 72, .y = 342, .objType = 3, .owner = 9, .embassySize = 100, .embassyUsed = 60},
        };
    }
    // Logged in, on the map with its objects stored, and troops and a march capacity of 100 in the city.
    void onTheMap() {
        loginToCity();
        game::CountryNetLogic::enterWorldMap(8, 12);
        game::CountryNetLogic::queryOBJ(1, 80, 350);
        // City 2005 is the last object in the peer's list and the target of the scout and
        // reinforcement tests, so nothing goes on until it is stored.
        ASSERT_TRUE(pump([] { return game::MapInfoData::getInstance().getVoById64("2005") != nullptr; }));
        // The troops add up to 180, above the march capacity of 100 set below, so the Max button
        // is limited by the capacity and not by the stock.
        for (auto [type, num] : {std::pair{1u, 70}, {2u, 60}, {3u, 50}})
            game::ArmyInfoData::getInstance().updateArmy(std::make_shared<game::ArmyInfoVo>(type, num));
        game::CityData::player->userAtts.set(game::UserAttrInfoType::MARCH_CAPACITY, 100);
        game::SettingLogic::getInstance().getNoHeroRemind();
        game::LocalStore::put("noherowarRemindopen", rt::Value(1));  // no question about a general
    }
    // Opens the send-troops panel for a target. The march travels through the shared CountryData,
    // so it is filled in before the panel is created. An sType of 0 leaves the panel's own setting
    // untouched.
    std::shared_ptr<game::ChooseArmyOutSkin> sendTroops(uint32_t type, double x, double y, uint32_t data = 0,
                                                        int32_t sType = 0) {
        auto march = std::make_shared<game::MarchWithVo>();
        march->marchType = type;
        march->pos = {x, y};
        march->data = data;
        game::CountryData::getInstance().mMarch = march;
        auto panel = engine::Mediator::create<game::ChooseArmyOutMediator>();
        if (sType) panel->setSType(sType);
        // std::any matches by exact type, so the panel is sent as a pointer to Mediator and not to
        // its own class.
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        return panel->view();
    }
    // Looks the panel up by class name; null means it is not open.
    static bool panelOpen() {
        return engine::PanelManager::instance().getPanel(
                   engine::Mediator::classNameOf<game::ChooseArmyOutMediator>()) != nullptr;
    }
    static size_t ownMarches() { return game::MarchOwnerData::getInstance().ids().size(); }
    // As a player presses it: a control no finger can press fails the test.
    static void tap(const std::shared_ptr<rt::PackButton>& button) { featuretest::tap(button); }

    maptest::MapStores mapStores;
};

TEST_F(MarchSetUpAgainstThePeerTest, ThePanelShowsThePeersMarchTimeAndStartsTheMarch) {
    onTheMap();
    auto skin = sendTroops(4, 70, 340);
    ASSERT_TRUE(skin);
    tap(skin->maxButton());
    // 10 cells at 6 s and 100 troops at 20 a second.
    ASSERT_TRUE(pump([&] { return skin->timeText()->text() == "00:01:05"; })) << skin->timeText()->text();
    tap(skin->goButton());
    // Checked without pumping in between: the panel closes on the tap itself and does not wait for
    // the peer's answer.
    EXPECT_FALSE(panelOpen());
    ASSERT_TRUE(pump([] { return ownMarches() == 1; }));
    // The peer gives the first march of a session the id 9000. nParam3 carries the number of
    // troops, here the full capacity of 100.
    auto own = game::MarchOwnerData::getInstance().getVobyI64March("9000");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->nParam3, 100u);
    EXPECT_EQ(own->sMarchType, 4u);
}

TEST_F(MarchSetUpAgainstThePeerTest, TheMarchQueueFollowsAMarchFromItsStartToItsReturn) {
    onTheMap();
    auto skin = sendTroops(4, 70, 340);
    ASSERT_TRUE(skin);
    tap(skin->maxButton());
    ASSERT_TRUE(pump([&] { return skin->timeText()->text() == "00:01:05"; }));
    tap(skin->goButton());
    ASSERT_TRUE(pump([] { return ownMarches() == 1; }));

    // The queue panel is requested by its class, unlike the send-troops panel, which is handed
    // over as an instance. The test therefore fetches the open one from the panel manager
    // afterwards.
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                      game::PanelClass::of<game::ArmyMarchingMediator>());
    auto open =
        std::dynamic_pointer_cast<game::ArmyMarchingMediator>(engine::PanelManager::instance().getPanel(
            engine::Mediator::classNameOf<game::ArmyMarchingMediator>()));
    ASSERT_TRUE(open);
    auto queue = open->view();
    // The slot limit is taken from the game logic, so the expected text, such as "1/N", follows
    // whatever limit the city has.
    const std::string limit = "/" + std::to_string(game::CityLogic::getMaxWalkCount());
    EXPECT_EQ(queue->countText()->text(), "1" + limit);
    // The row is looked up afresh on every call, so no item is held that the list may have
    // replaced. With no item at index 0 the cast gives null, which the wait below checks for.
    auto row = [&] {
        return std::dynamic_pointer_cast<game::ArmyMarchingItem>(queue->list()->getItemByIndex(0));
    };
    ASSERT_TRUE(row());
    // State 1 is the way out and state 2 the way back; the row's first button shows only on the
    // way out.
    EXPECT_EQ(row()->currentState(), 1u);
    EXPECT_TRUE(row()->button(0)->visible());
    EXPECT_NE(row()->troopText()->text().find(":100"), std::string::npos);

    // It arrives and turns back: the row follows the push.
    peer->options().serverTimeMs += 66000;
    // The clock was moved first, by 66 s against a march of 65 s, so the march is due when the
    // peer looks for finished ones. The same step further down brings it home.
    map->finishDue();
    ASSERT_TRUE(pump([&] { return row() && row()->currentState() == 2; }));
    EXPECT_FALSE(row()->button(0)->visible());
    // Home again: gone from the queue.
    peer->options().serverTimeMs += 66000;
    map->finishDue();
    ASSERT_TRUE(pump([&] { return queue->emptyText()->visible(); }));
    EXPECT_EQ(queue->countText()->text(), "0" + limit);
}

TEST_F(MarchSetUpAgainstThePeerTest, TheScoutDialogShowsTimeAndCostAndSendsItsScout) {
    onTheMap();
    engine::JAlert::showRender<game::MapScoutAlertRender>(std::string("2005"));
    auto alert = engine::JAlert::getAlertById(game::MapScoutAlertRender::RENDER_ID);
    ASSERT_TRUE(alert);
    auto dialog = std::dynamic_pointer_cast<game::MapScoutAlertRender>(alert->itemRender());
    // City 2005 at (72, 342) is 8 cells from home, so 8 * 6 = 48 s; a scout march adds no time for
    // troops.
    ASSERT_TRUE(pump([&] { return dialog->timeText()->text() == "00:00:48"; })) << dialog->timeText()->text();
    EXPECT_EQ(dialog->costText()->text(), "100");
    tap(dialog->scoutButton());
    ASSERT_TRUE(pump([] { return ownMarches() == 1; }));
    EXPECT_EQ(game::MarchOwnerData::getInstance().getVobyI64March("9000")->sMarchType, 1u);
}

TEST_F(MarchSetUpAgainstThePeerTest, AReinforcementTakesTheEmbassysRoomAndTheSlotsRunOut) {
    onTheMap();
    // With a single slot the reinforcement uses up the allowance and the march after it must be
    // refused.
    map->maxMarches = 1;
    // The dialog gets the embassy figures as parameters; they repeat those of city 2005 on the
    // peer's map.
    engine::JAlert::showRender<game::MapReinforceAlertRender>(
        engine::RenderParams{{"id64", std::string("2005")}, {"embassy", 100}, {"reachEmbassy", 60}});
    auto alert = engine::JAlert::getAlertById(game::MapReinforceAlertRender::RENDER_ID);
    ASSERT_TRUE(alert);
    tap(std::dynamic_pointer_cast<game::MapReinforceAlertRender>(alert->itemRender())->reinforceButton());
    auto panel =
        std::dynamic_pointer_cast<game::ChooseArmyOutMediator>(engine::PanelManager::instance().getPanel(
            engine::Mediator::classNameOf<game::ChooseArmyOutMediator>()));
    ASSERT_TRUE(panel);
    auto skin = panel->view();
    tap(skin->maxButton());
    // The room left is 100 - 60 = 40, which is below the march capacity of 100 and so becomes the
    // cap.
    EXPECT_EQ(skin->totalText()->text(), "40/40");
    tap(skin->goButton());
    ASSERT_TRUE(pump([] { return ownMarches() == 1; }));
    EXPECT_EQ(game::MarchOwnerData::getInstance().getVobyI64March("9000")->nParam3, 40u);
    EXPECT_EQ(game::MarchOwnerData::getInstance().getVobyI64March("9000")->sMarchType, 6u);

    // Every slot is out: the server refuses and its reader says so; the panel has already closed.
    auto again = sendTroops(4, 70, 340);
    tap(again->maxButton());
    // The client sends this march although the slot is taken; the limit is enforced by the peer.
    // That is why the panel is closed before the refusal arrives.
    tap(again->goButton());
    EXPECT_FALSE(panelOpen());
    ASSERT_TRUE(pump([] { return game::ErrorAlert::isOpen(); }));
    EXPECT_NE(game::ErrorAlert::text().find("No march slot left"), std::string::npos)
        << game::ErrorAlert::text();
    // The refused march must leave no entry behind: only the reinforcement is still out.
    EXPECT_EQ(ownMarches(), 1u);
}

}  // namespace
