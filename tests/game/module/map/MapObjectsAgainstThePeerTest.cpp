// The second set of map object answers against the local test peer: the
// teleport that moves the city (and its refusal), the holy land's state
// pushed live, the hero's monster attack with its march time, and the rebel
// progress.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/ErrorAlert.h"
#include "game/data/CityData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/map/MapLoopback.h"
#include "game/module/map/country/data/RebelArmyData.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/module/map/country/net/RebelArmy.h"
#include "game/net/manager/SendActionManager.h"
#include "peer/PeerMap.h"
#include "peer/PeerTeleport.h"

namespace {

using game::CountryNetLogic;

using maptest::kHome;

// Runs the client's map calls against a scripted peer and checks both ends: what the client's
// stores hold after the answer, and what the peer's own map holds. SetUp places a city, a monster
// and a third object on the peer's map and hooks an observer into the interface manager, which
// writes each answer it sees into one string log. A test logs in, sends a request, then pumps
// until a store or the log shows the reply, because answers arrive only while the session is
// pumped.
class MapObjectsAgainstThePeerTest : public maptest::MapLoopback {
protected:
    void SetUp() override {
        MapLoopback::SetUp();
        map->viewRadius = 20;
        map->objects = {
            homeCity(),
            {.id = 2002, .x = 86, .y = 355, .objType = 2, .type = 3, .life = 800, .fullLife = 800},
            {.id = 2003, .x = 90, .y = 360, .objType = 6},
        };
        map->rebelLevels = {{1, 4}};
        teleport = std::make_unique<testpeer::PeerTeleport>(*peer, *map);
        game::InterFaceManager::getInstance().add(&observers);
    }
    // The interface manager is a singleton that outlives the fixture, so the observer is taken out
    // before the members it points into are destroyed.
    void TearDown() override {
        game::InterFaceManager::getInstance().remove(&observers);
        teleport.reset();  // before the map it moves cities on
        MapLoopback::TearDown();
        game::RebelArmyData::resetForTests();
    }
    void login() {
        loginToCity();
        settle();
        // Whatever login itself logged is dropped, so the exact counts of 1 in the tests refer to
        // their own requests.
        calls.clear();
    }
    static game::MapInfoData::Build stored(uint64_t id) {
        return game::MapInfoData::getInstance().getVoById64(std::to_string(id));
    }
    size_t count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

    maptest::MapStores mapStores;
    std::unique_ptr<testpeer::PeerTeleport> teleport;
    // Declared before the observers, which are built from it: members are constructed in this
    // order and destroyed in reverse.
    std::vector<std::string> calls;
    maptest::MapObservers observers{calls};
};

TEST_F(MapObjectsAgainstThePeerTest, ATeleportMovesTheCityAndATakenCellIsRefused) {
    login();
    CountryNetLogic::enterWorldMap(8, 12);
    CountryNetLogic::queryOBJ(1, 80, 350);
    // The city must be in the store before it flies, since the later wait reads its position
    // without a null check.
    ASSERT_TRUE(pump([] { return stored(kHome) != nullptr; }));

    CountryNetLogic::iWantToFly(1, {100, 330});
    ASSERT_TRUE(pump([] { return game::CityData::player->sPosX == 100; }));
    EXPECT_EQ(game::CityData::player->sPosY, 330);
    EXPECT_EQ(game::CityData::player->serverGroup, 1u);
    ASSERT_TRUE(pump([] { return stored(kHome)->sPosX == 100; })) << "the city moves on the map";
    EXPECT_EQ(map->object(kHome)->x, 100u);

    // Cell (86, 355) belongs to monster 2002, so both client and peer must still have the city at
    // x = 100 afterwards.
    CountryNetLogic::iWantToFly(1, {86, 355});
    ASSERT_TRUE(pump([] { return game::ErrorAlert::isOpen(); })) << "a monster stands there";
    EXPECT_EQ(game::CityData::player->sPosX, 100);
    EXPECT_EQ(map->object(kHome)->x, 100u);
}

TEST_F(MapObjectsAgainstThePeerTest, TheHolyLandsStateArrivesLive) {
    login();
    std::vector<uint32_t> states;
    auto listener =
        engine::Pools::eventDispatcher->addEventListener(game::EventType::HOLY_LAND_STATE, [&](rt::Event& e) {
            // The pointer form of any_cast yields null for a payload of another type, so a wrong
            // type leaves the list empty and the wait below fails.
            if (const auto* state = std::any_cast<game::UInt64>(&e.data())) states.push_back(state->low);
        });
    teleport->pushHolyLandState(3);
    ASSERT_TRUE(pump([&] { return !states.empty(); }));
    EXPECT_EQ(states, std::vector<uint32_t>{3});
    EXPECT_EQ(game::CityData::holyLandState.low, 3u);
}

TEST_F(MapObjectsAgainstThePeerTest, TheHerosMonsterAttackAndTheRebelProgress) {
    login();
    CountryNetLogic::queryMatchTime(game::MapMarchType::MARCH_TYPE_ATK_MONSTER, 1, {86, 355}, {});
    // The log entry ends in 6 for the answered time query and in 1 for the started march, which
    // lets the two steps be awaited separately.
    ASSERT_TRUE(pump([&] { return count("ICountryMarchOperateRespond 6") == 1; }));
    CountryNetLogic::startMarch(game::MapMarchType::MARCH_TYPE_ATK_MONSTER, 1, {86, 355}, {}, 1);
    ASSERT_TRUE(pump([&] { return count("ICountryMarchOperateRespond 1") == 1; }));
    ASSERT_EQ(map->marches.size(), 1u) << "the hero goes without troops";
    EXPECT_EQ(map->marches.front().type, game::MapMarchType::MARCH_TYPE_ATK_MONSTER);

    game::RebelArmySendVo request;
    game::SendActionManager::getInstance().sendMsgVo(request);
    ASSERT_TRUE(pump([&] { return count("IRebelArmy") == 1; }));
    // The 4 comes from the pair {1, 4} that SetUp gave the peer.
    EXPECT_EQ(game::RebelArmyData::getInstance().getNowLevel(), 4u);
}

}  // namespace
