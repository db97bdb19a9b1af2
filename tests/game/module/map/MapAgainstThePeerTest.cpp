// The country map against the local test peer: objects entering, changing,
// teleporting and leaving the map store; the market check's retry; marches
// from their start to their return; the watchtower; and the rally,
// bookmark, campaign and kingdom lists with the first campaign battle.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/com/update/Pusher.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/MyStaticData.h"
#include "game/module/checkPoint/logic/CheckPointNetLogic.h"
#include "game/module/map/MapLoopback.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/logic/PosCollectNetLogic.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/module/map/world/logic/WorldListNetLogic.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "game/module/noob/NoobStandIn.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/warRoom/logic/WarRoomNetLogic.h"
#include "game/platform/NativeManager.h"
#include "game/pusher/PusherFecade.h"
#include "peer/PeerMap.h"
#include "runtime/app/Device.h"
#include "runtime/ext/ExtensionRegistry.h"
#include "runtime/ext/StandInExtension.h"

namespace {

using game::CountryNetLogic;
using game::UInt64;
using testpeer::PeerMapObject;
using testpeer::PeerMarch;
using testpeer::Role;

// The nesting spells the key, so "errorCode.protocol5207.result48" reads "No market". Unlike the
// pop-up tests' keys these are real words, and errorShown() and the toasts are compared with them.
const char* const kMapLanguage = R"(<language>
  <alert><title><warning>Warning</warning></title></alert>
  <errorCode>
    <protocol5207><result48>No market</result48><result4>No march slot left</result4></protocol5207>
    <protocol5226><result7>Bookmarks full</result7></protocol5226>
    <protocol5231><result8>No award</result8></protocol5231>
  </errorCode>
  <tempWord6>Error (protocol </tempWord6>
  <tempWord266>Bookmark added</tempWord266>
  <checkPoint><checkPointSuccess>Stage won</checkPointSuccess><checkPointFail>Stage lost</checkPointFail></checkPoint>
</language>)";

// The fixture listens as the game's views do. The observers write each notice into calls as one
// line, and a test compares those lines with the stores. A notice ending in "held" or "gone" also
// tells whether the data was in its store at that moment, which is how the order of storing and
// telling is checked.
class MapAgainstThePeerTest : public maptest::MapLoopback {
protected:
    void SetUp() override {
        MapLoopback::SetUp();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(kMapLanguage));
        map->viewRadius = 20;
        // Objects 2001 and 3001 share type and cell (84, 352) and differ in kingdom, so only the
        // kingdom can keep 3001 out. The farthest object of kingdom 1 listed here, city 2004, is
        // 14 and 12 cells from that cell and within the radius.
        map->objects = {
            homeCity(),
            {.id = 2001, .x = 84, .y = 352, .objType = 1, .type = 1, .amount = 5000},
            {.id = 2002, .x = 86, .y = 355, .objType = 2, .type = 3, .life = 800, .fullLife = 800},
            {.id = 2003, .x = 90, .y = 360, .objType = 6},
            {.id = 2004, .x = 70, .y = 340, .objType = 3, .owner = 8, .userName = "Bare"},
            {.id = 2005,
             .x = 72,
             .y = 342,
             .objType = 3,
             .owner = 9,
             .market = true,
             .embassySize = 100,
             .embassyUsed = 60},
            {.id = 3001, .kingdom = 2, .x = 84, .y = 352, .objType = 1},
        };
        game::InterFaceManager::getInstance().add(&observers);
    }
    void TearDown() override {
        // The manager was given the address of a member of this fixture, so it has to let go of it
        // before the fixture is destroyed.
        game::InterFaceManager::getInstance().remove(&observers);
        MapLoopback::TearDown();
    }

    // The login road; what its answers told is forgotten.
    void login() {
        // The tests compare calls as a whole, so the login must be over before they start: wait
        // for the last known answer, let stragglers settle, then clear. Tests that need the
        // login's own notices call loginToCity() directly.
        loginToCity();
        // The watchtower's list, asked for by the start-up batch.
        ASSERT_TRUE(pump([&] { return count("IWatchTower 0") == 1; }));
        settle();
        calls.clear();
    }
    // The clock moves on in steps the keep-alive can follow, frames with it.
    void wait(int64_t ms) {
        while (ms > 0) {
            // At most 5000 ms at a time, so 15000 ms become three steps. The juggler takes
            // seconds, 5.0 for a full step. Zero or less does nothing.
            const int64_t step = std::min<int64_t>(ms, 5000);
            advance(step);
            juggler->advanceTime(static_cast<double>(step) / 1000);
            settle();
            ms -= step;
        }
    }
    // The server's clock moves on and the marches due move.
    void serverWait(uint32_t seconds) {
        // Moves the peer's time only; wait() above moves the client's. Marches depend on the
        // first, the delayed deletion of map objects on the second.
        peer->options().serverTimeMs += uint64_t{seconds} * 1000;
        map->finishDue();
    }
    static game::MapInfoData::Build stored(uint64_t id) {
        return game::MapInfoData::getInstance().getVoById64(std::to_string(id));
    }
    // Takes the alert away after reading it, so the next error is a new one; "(no error)" stands
    // for a timeout.
    std::string errorShown() {
        if (!pump([] { return game::ErrorAlert::isOpen(); })) return "(no error)";
        std::string text = game::ErrorAlert::text();
        game::ErrorAlert::resetForTests();
        return text;
    }
    // Counts whole lines only: "IWatchTower 7" would not match "IWatchTower 77".
    size_t count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

    maptest::MapStores mapStores;
    // Declared before the observers, which are built on it and write into it, so it is also
    // destroyed after them.
    std::vector<std::string> calls;
    maptest::MapObservers observers{calls};
};

TEST_F(MapAgainstThePeerTest, ObjectsEnterChangeTeleportAndLeaveTheMapStore) {
    login();
    CountryNetLogic::enterWorldMap(8, 12);
    CountryNetLogic::queryOBJ(1, 84, 352);
    ASSERT_TRUE(pump([] { return stored(2005) != nullptr; }));
    EXPECT_EQ(stored(3001), nullptr) << "another kingdom's object";
    EXPECT_EQ(stored(2002)->nParam1, 800u);

    uint32_t lifeWhileAnnounced = 0;
    // Reads the store from inside the event. It finds 800 although 650 is on its way, so the event
    // is sent before the new life is written and a listener can compare old with new.
    auto blood = engine::Pools::eventDispatcher->addEventListener(
        game::CountryBuildEvent::SHOW_BLOOD_BUILD,
        [&](rt::Event&) { lifeWhileAnnounced = stored(2002)->nParam1; });
    map->hurt(2002, 650);
    ASSERT_TRUE(pump([] { return stored(2002)->nParam1 == 650; }));
    EXPECT_EQ(lifeWhileAnnounced, 800u);

    map->teleport(2002, 88, 357);
    ASSERT_TRUE(pump([] { return stored(2002)->sPosX == 88; }));
    // The move keeps the cell it came from, (86, 355), beside the new one.
    EXPECT_EQ(stored(2002)->sOldPosX, 86u);
    EXPECT_EQ(stored(2002)->sOldPosY, 355u);

    // Gone from the map: told while still stored, deleted 15000 ms later.
    calls.clear();
    // A copy, because the pointer leads into the map's own objects and the entry is removed two
    // lines further on.
    const PeerMapObject holy = *map->object(2003);
    map->removeObject(2001);
    map->removeObject(2003);
    // Both removals are announced with the object still in the store, only marked by isReqGC, so a
    // view can read what is leaving.
    ASSERT_TRUE(pump([&] { return count("ICountryBuildDisappare held") == 2; }));
    EXPECT_TRUE(stored(2001)->isReqGC);
    // Stops at 10000 of the 15000 ms: object 2003 comes back here, while 2001 is left to run out.
    wait(10000);
    map->objects.push_back(holy);
    map->pushObject(1, holy);  // back before its deletion
    ASSERT_TRUE(pump([] { return !stored(2003)->isReqGC; }));
    // Completes the 15000 ms for 2001, which is now deleted.
    wait(5000);
    EXPECT_EQ(stored(2001), nullptr);
    // 2003 is now 25000 ms past its removal and 15000 ms past its return. That it is still stored
    // shows the deletion was called off, not postponed.
    wait(10000);
    EXPECT_NE(stored(2003), nullptr);
}

// A city names the kingdom its owner comes from, here the player's own for the player's city and a
// neighbour's: the map's plates put "#" and a kingdom only in front of a stranger's name.
TEST_F(MapAgainstThePeerTest, ACityNamesItsOwnersHomeKingdom) {
    login();
    CountryNetLogic::enterWorldMap(8, 12);
    CountryNetLogic::queryOBJ(1, 84, 352);
    ASSERT_TRUE(pump([] { return stored(2004) != nullptr && stored(maptest::kHome) != nullptr; }));
    // Both entries must have one type for the braced list, hence the explicit uint64_t.
    for (const uint64_t city : {maptest::kHome, uint64_t{2004}}) {
        SCOPED_TRACE(city);
        EXPECT_EQ(stored(city)->sParam, 1u);
    }
}

TEST_F(MapAgainstThePeerTest, AMarketCheckIsRetriedOnceSilentlyThenShown) {
    login();
    auto& net = CountryNetLogic::getInstance();
    // Made by hand here, where a pop-up would normally have stored it; the check works beside a
    // pending march aimed at the same city.
    game::CountryData::getInstance().mMarch = std::make_shared<game::MarchWithVo>();
    game::CountryData::getInstance().mMarch->pos = {70, 340};
    const size_t before = framesOf(Role::Game, 5207);
    CountryNetLogic::queryMacket({70, 340});
    EXPECT_EQ(errorShown(), "No market");
    // The first check and one retry make two frames. The error appears only after the second, and
    // the counter is back at 0, so the next check has its own retry.
    EXPECT_EQ(framesOf(Role::Game, 5207), before + 2);
    EXPECT_EQ(net.errorMarket, 0u);

    // A city with a market; then its embassy's room for a reinforcement.
    game::CountryData::getInstance().mMarch->pos = {72, 342};
    CountryNetLogic::queryMacket({72, 342});
    ASSERT_TRUE(pump([&] { return count("IMarketExist") == 1; }));
    EXPECT_EQ(net.errorMarket, 0u);
    bool opened = false;
    CountryNetLogic::queryEmbassyCapacity(9, [&] { opened = true; });
    ASSERT_TRUE(pump([&] { return opened; }));
    // The room is 100 - 60 = 40 and is written into the pending march, where the callback's user
    // can read it.
    EXPECT_EQ(game::CountryData::getInstance().mMarch->data, 40u);
    // The answer goes to the callback alone; the observers must not be told of it as a march
    // operation.
    EXPECT_EQ(count("ICountryMarchOperateRespond 15"), 0u);
}

TEST_F(MapAgainstThePeerTest, AMarchIsStoredBeforeItsViewsHearFromItsStartToItsReturn) {
    login();
    CountryNetLogic::startMarch(3, 0, {84, 352}, {{1001, 500}});
    // This is the last of the three notices, so once it is there the whole sequence can be
    // compared.
    ASSERT_TRUE(pump([&] { return count("ICountryMarchAdd 9000 held") == 1; }));
    // The order is the point: the answer to the request, then the player's own march, then the
    // march on the map. Both additions say "held", so a view may look the march up as soon as it
    // is told.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ICountryMarchOperateRespond 1", "ICountryMarchOwnerAdd 9000 held",
                                        "ICountryMarchAdd 9000 held"}));
    EXPECT_TRUE(game::CountryData::getInstance().mReqFollowing);
    auto own = game::MarchOwnerData::getInstance().getVobyI64March("9000");
    EXPECT_EQ(own->nParam3, 500u);
    EXPECT_EQ(own->cMarchState, 1u);

    // At its resource tile it is put on its target and gathers there, holding the tile, then turns home.
    calls.clear();
    serverWait(8);
    // Waits for the tile's notice, which comes after the three of the march.
    ASSERT_TRUE(pump([&] { return count("ICountryBuild 2001") == 1; }));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ICountryMarchReach 9000 held", "ICountryMarchOwnerUpdate 9000 held",
                                        "ICountryMarchUpdate 9000 held", "ICountryBuild 2001"}));
    EXPECT_EQ(stored(2001)->i64Owner, UInt64(7, 0));
    EXPECT_EQ(stored(2001)->i64ObjID, UInt64(9000, 0));
    EXPECT_EQ(game::MarchOwnerData::getInstance().getVobyI64March("9000")->cMarchState, 3u);
    calls.clear();
    // One second short of the stay. The settle gives a premature turn the chance to arrive, and
    // the single second after it completes the time exactly.
    serverWait(map->gatherSeconds - 1);
    settle();
    EXPECT_TRUE(calls.empty()) << "still gathering";
    serverWait(1);
    ASSERT_TRUE(pump([&] { return count("ICountryMarchUpdate 9000 held") == 1; }));
    EXPECT_EQ(game::MarchOwnerData::getInstance().getVobyI64March("9000")->cMarchState, 2u);
    EXPECT_EQ(stored(2001)->i64Owner, UInt64()) << "the tile is free again";
    calls.clear();
    serverWait(8);
    ASSERT_TRUE(pump([&] { return count("ICountryMarchDisappare held") == 1; }));
    // The two stores differ here: the player's own march is already removed when its view hears of
    // it, while the map's is still held during its notice and removed afterwards.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ICountryMarchOwnerDisappare gone", "ICountryMarchDisappare held"}));
    EXPECT_TRUE(game::MarchOwnerData::getInstance().ids().empty());
    EXPECT_EQ(game::MarchInfoData::getInstance().getVobyI64March("9000"), nullptr);

    // A recall turns it back at once; the march slots run out.
    CountryNetLogic::startMarch(3, 0, {84, 352}, {{1001, 5}});
    // Ids go on counting, so the second march is 9001.
    ASSERT_TRUE(pump([] { return game::MarchOwnerData::getInstance().getVobyI64March("9001") != nullptr; }));
    CountryNetLogic::callBackMarch(UInt64(9001, 0));
    ASSERT_TRUE(
        pump([] { return game::MarchOwnerData::getInstance().getVobyI64March("9001")->cMarchState == 2; }));
    // March 9001 is still on its way home and takes up the only slot, so the next start is refused
    // with result4.
    map->maxMarches = 1;
    CountryNetLogic::startMarch(3, 0, {84, 352}, {{1001, 5}});
    EXPECT_EQ(errorShown(), "No march slot left");
}

TEST_F(MapAgainstThePeerTest, TheWatchtowerSeesIncomingMarchesAndNotifiesInTheBackground) {
    auto data = std::make_shared<game::MyStaticData>();
    game::SystemCommCfgVo row;
    row.id = 204;
    // The row leads to the notice by name: "scoutNotice" is looked up in languageDataBaseName
    // below, and its text is split at the underscore into the title "Scouts" and the body.
    row.param = "scoutNotice";
    data->systemComm.add(204, row);
    // Kept so that the pools' static data can be put back at the end of the test.
    auto previous = engine::Pools::staticData;
    engine::Pools::staticData = data;
    engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(
        rt::XmlTree::parse("<names><scoutNotice>Scouts_They look at your city</scoutNotice></names>"));
    auto pusher = rt::ExtensionRegistry::getInstance().standIn("drevAppPusher");
    rt::Device::getInstance().setProcessorFamily(rt::Device::ARM);
    game::Pusher::resetForTests();
    game::NativeManager::resetForTests();
    game::NativeManager::getInstance().setup();
    loginToCity();

    PeerMarch scout{.id = 77, .type = 1, .targetX = 80, .targetY = 350, .troops = 1, .owner = 8};
    // In the foreground, as the app comes back to it.
    rt::NativeApplication::getInstance().notifyDeactivate();
    rt::NativeApplication::getInstance().notifyActivate();
    map->sendIncoming(scout);
    ASSERT_TRUE(pump([&] { return count("IWatchTower 77") == 1; }));
    // March 77 is listed but not pushed, since the player is in the foreground. The single
    // "ane_push" expected below therefore belongs to 78 alone.
    EXPECT_TRUE(pusher->calls().empty());
    rt::NativeApplication::getInstance().notifyDeactivate();
    map->sendIncoming({.id = 78, .type = 1, .troops = 3, .owner = 8});
    ASSERT_TRUE(pump([&] { return count("IWatchTower 78") == 1; }));
    ASSERT_EQ(pusher->callNames(), std::vector<std::string>{"ane_push"});
    EXPECT_EQ(pusher->calls()[0].args, (std::vector<rt::Value>{"Scouts", "They look at your city"}));
    EXPECT_EQ(game::MarchTowerData::getInstance().ids(), (std::vector<std::string>{"77", "78"}));

    // Turned back: gone from the list. The list and a detail on request.
    scout.state = 2;
    map->sendIncoming(scout);
    ASSERT_TRUE(pump([] { return game::MarchTowerData::getInstance().ids().size() == 1; }));
    CountryNetLogic::queryWatchTowerMarch();
    CountryNetLogic::queryWatchTowerMarchDetail(UInt64(78, 0));
    ASSERT_TRUE(pump([&] { return count("IWatchTowerDetail") == 1; }));
    // The list asked for anew must not bring 77 back.
    EXPECT_EQ(game::MarchTowerData::getInstance().ids(), std::vector<std::string>{"78"});
    // Troop id and number joined by an underscore: the three troops of march 78.
    EXPECT_EQ(game::WatchTowerListData::getInstance().watchVo()->sMarchInfo, "1001_3");
    game::PusherFecade::resetForTests();
    game::Pusher::resetForTests();
    game::NativeManager::resetForTests();
    rt::Device::getInstance().resetForTests();
    engine::Pools::staticData = previous;
}

TEST_F(MapAgainstThePeerTest, RalliesBookmarksAndKingdomsArriveInTheirFrames) {
    map->kingdoms = {{.number = 1, .king = "Ana"}, {.number = 2, .atWar = true}, {.number = 3, .king = "Bo"}};
    // The last entry is in list 2 and aimed at the player; the attack query below returns 50 to 52
    // and leaves 53 out.
    map->rallies = {{.id = 50, .leader = 7, .list = 1, .leaderName = "Harrowgate"},
                    {.id = 51, .leader = 8, .list = 1},
                    {.id = 52, .leader = 8, .list = 1},
                    {.id = 53, .leader = 9, .target = 7, .list = 2}};
    map->bookmarks = {{.key = 1, .type = 1, .label = "a"},
                      {.key = 2, .type = 2, .label = "b"},
                      {.key = 3, .type = 3, .label = "c"}};
    map->scores = {{2, 900}, {1, 800}, {3, 100}};
    // Not login(), which clears the calls: the notice of the kingdom list is counted below.
    loginToCity();
    // The kingdom list came with the city, in two frames.
    ASSERT_TRUE(pump([] { return game::ServerListData::getInstance().getList().size() == 3; }));
    // Told once for three kingdoms, so the views hear of the finished list and not of each frame.
    EXPECT_EQ(count("IServerList 1"), 1u);
    game::WorldListNetLogic::getKvKInfo();
    // Of the three kingdoms only number 2 is at war.
    ASSERT_TRUE(pump([] { return game::ServerListData::getInstance().getKvKList().size() == 1; }));

    game::WarRoomNetLogic::queryAtkRally();
    ASSERT_TRUE(pump([&] { return count("IWarRoom") == 1; }));
    EXPECT_EQ(game::WarMassData::getInstance().listArt(), (std::vector<std::string>{"50", "51", "52"}));
    // Rally 50 is the one led by player 7, the player himself.
    game::WarRoomNetLogic::cancleRally(UInt64(50, 0));
    ASSERT_TRUE(pump([&] { return count("IWarRoom") == 2; }));
    EXPECT_EQ(game::WarMassData::getInstance().listArt(), (std::vector<std::string>{"51", "52"}));
    game::WarRoomNetLogic::addRallySlot(UInt64(51, 0));  // refreshed by the update the server pushes
    ASSERT_TRUE(pump([&] { return count("IWarRoom") == 3; }));
    EXPECT_EQ(game::WarMassData::getInstance().getVo("51")->nSlotCount, 2u);

    game::PosCollectNetLogic::queryPos();
    ASSERT_TRUE(pump([] { return game::PosCollectData::getInstance().isInitQuery; }));
    // Three bookmarks and one notice: the views are told when the list is complete.
    EXPECT_EQ(count("IPosCollect"), 1u);
    EXPECT_EQ(game::PosCollectData::getInstance().totalCollectNum(), 3u);
    game::PosCollectNetLogic::addPos({84, 352}, "farm", 1, 1);
    ASSERT_TRUE(pump([] { return game::PosCollectData::getInstance().totalCollectNum() == 4; }));
    // Lowered to the number just reached, so that the next bookmark is the first one refused.
    map->maxBookmarks = 4;
    game::PosCollectNetLogic::addPos({86, 355}, "wolf", 2, 1);
    EXPECT_EQ(errorShown(), "Bookmarks full");
    EXPECT_EQ(game::CityData::player->posCollectMaxCount, 5u);

    game::WorldListNetLogic::getKvKScore();
    ASSERT_TRUE(pump([&] { return count("ISGScore 3") == 1; }));
    // Group 2 stands first, as in the peer's list, where it leads with 900.
    EXPECT_EQ(game::ServerGroupScoreReceive::record()->stMsg.front().nServerGroup, 2);
}

TEST_F(MapAgainstThePeerTest, TheCampaignListAndAWonFirstBattle) {
    // Stage 1001 is listed but not yet passed and is won below. Stage 1003 carries award 1, and
    // asking for its award is refused.
    map->stages = {{.id = 1001}, {.id = 1002, .passed = 1}, {.id = 1003, .passed = 1, .award = 1}};
    login();
    game::CheckPointNetLogic::queryCompleteCheckPoint();
    ASSERT_TRUE(pump([] { return game::CheckPointData::getInstance().initQuest; }));
    EXPECT_EQ(count("ICheckPointData"), 1u);
    EXPECT_EQ(game::CheckPointData::getInstance().checkPointCompleteList(),
              (std::vector<uint32_t>{1001, 1002, 1003}));
    game::CheckPointNetLogic::getAwardCheckPoint(1003);
    EXPECT_EQ(errorShown(), "No award");

    // Puts the beginner's steps at the first battle; the win below has to move them on by itself.
    game::NoobData::overIndex = game::NoobData::FIRST_BATTLE;
    game::NoobData::index = 503;
    // The map's target of the next step, which the map scene will register.
    noobtest::StandIn mapTarget("step_512");
    // Registered before the march sets off, because the step that needs this target is reached
    // while the battle's result is handled.
    game::NoobManager::getInstance().add(&mapTarget);
    // The last argument names the stage to fight, 1001, which is also the troop id in the list
    // before it.
    CountryNetLogic::startMarch(9, 0, {95, 365}, {{1001, 100}}, 1001);
    ASSERT_TRUE(pump([] { return game::MarchOwnerData::getInstance().ids().size() == 1; }));
    serverWait(60);
    ASSERT_TRUE(pump([] { return !game::CheckPointWarData::getInstance().warList().empty(); }));
    // A battle is filed under its stage and the server's second. The time is therefore read after
    // serverWait(), which has moved the clock by 60 seconds.
    const std::string key = "1001&" + std::to_string(peer->options().serverTimeMs / 1000);
    EXPECT_EQ(game::CheckPointWarData::getInstance().warList(), std::vector<std::string>{key});
    EXPECT_EQ(game::CheckPointWarData::getInstance().getOneVo(key)->totalUserHurtArmy, 10u);
    // The stage's own update is waited for apart from the battle report, as the report alone does
    // not mark it passed.
    ASSERT_TRUE(pump([] { return game::CheckPointData::getInstance().getOne(1001)->sPassed == 1; }));
    // Step 511 set and reported finished.
    EXPECT_EQ(game::NoobData::index, 512u);
    EXPECT_EQ(game::NoobData::overIndex, 0u);
    std::vector<std::string> toasts;
    for (const auto& request : game::HintView::saveArray()) toasts.push_back(request.words);
    // The whole list is compared, so a second toast or a "Stage lost" would fail the test.
    EXPECT_EQ(toasts, std::vector<std::string>{"Stage won"});
}

}  // namespace
