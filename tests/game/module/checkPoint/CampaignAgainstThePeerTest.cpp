// The sample account's campaign against the local test peer: the energy and
// march capacity after the city, the stage states, the tutorial's nearest
// checkpoint, a claimed chapter award and a sweep played to its result.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/CityData.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/module/checkPoint/logic/CheckPointNetLogic.h"
#include "game/module/map/MapLoopback.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapMessagesFixture.h"
#include "game/module/noob/data/NoobData.h"
#include "game/net/session/SessionLoopback.h"
#include "peer/PeerCampaign.h"
#include "peer/PeerMap.h"
#include "peer/PeerPlayerState.h"
#include "peer/PeerTroops.h"

namespace {

using testpeer::PeerCampaign;

// Plays one client session from login to a finished sweep against a peer whose player state, map
// objects and troops are seeded before loginToCity. Each step sends a request through the client's
// net logic and pumps until the store shows the answer, so later steps can rely on what earlier
// ones loaded. The march ends by moving the peer's clock forward, not by waiting.
class CampaignAgainstThePeerTest : public maptest::MapLoopback {
protected:
    void SetUp() override {
        MapLoopback::SetUp();
        // The base SetUp has to run first, since peer and map are dereferenced from here on. The
        // state comes before the two sample accounts because both are built on it.
        state = std::make_unique<testpeer::PeerPlayerState>(*peer);
        map->objects = {homeCity()};
        PeerCampaign::giveSampleAccount(*peer, *map, *state);
        troops = std::make_unique<testpeer::PeerTroops>(*peer, *state);
        troops->giveSampleAccount();
    }
    void TearDown() override {
        MapLoopback::TearDown();
        // Released in reverse order of creation, because troops was constructed over the state.
        troops.reset();
        state.reset();
    }

    maptest::MapStores mapStores;
    std::unique_ptr<testpeer::PeerPlayerState> state;
    std::unique_ptr<testpeer::PeerTroops> troops;
};

TEST_F(CampaignAgainstThePeerTest, TheSampleCampaignIsServedAndASweepIsPlayedToItsResult) {
    loginToCity();
    // The player may still be null while the login is under way, so the predicate tests it before
    // reading. Attribute 21 is then read without a pump of its own.
    ASSERT_TRUE(
        pump([] { return game::CityData::player && game::CityData::player->userAtts.get(63) == 60; }));
    EXPECT_EQ(game::CityData::player->userAtts.get(21), testpeer::PeerTroops::SAMPLE_MARCH_CAPACITY);

    game::CheckPointNetLogic::queryCompleteCheckPoint();
    ASSERT_TRUE(pump([] { return game::CheckPointData::getInstance().initQuest; }));
    auto& store = game::CheckPointData::getInstance();
    EXPECT_EQ(store.checkPointCompleteList().size(), 9u);
    EXPECT_TRUE(store.judgeCheckPointBo(1004));
    EXPECT_FALSE(store.judgeCheckPointBo(1005));

    // The index is static and would carry over into the march below, so it goes back to OVER once
    // the position has arrived.
    game::NoobData::index = 503;
    game::CheckPointNetLogic::queryCheckPointPos();
    ASSERT_TRUE(pump([] { return game::NoobData::buildPos.has_value(); }));
    EXPECT_EQ(*game::NoobData::buildPos, (rt::Point{PeerCampaign::CHECKPOINT_X, PeerCampaign::CHECKPOINT_Y}));
    game::NoobData::index = game::NoobData::OVER;

    // A sweep of a passed stage: no troops, its runs in the second parameter.
    game::CountryNetLogic::startMarch(9, 0, {PeerCampaign::CHECKPOINT_X, PeerCampaign::CHECKPOINT_Y}, {},
                                      1003, std::nullopt, 0, game::UInt64(501, 0), 3);
    // The march must be known to the client before the clock moves 120,000 ms, two minutes, and
    // finishDue ends it.
    ASSERT_TRUE(pump([] { return game::MarchOwnerData::getInstance().ids().size() == 1; }));
    peer->options().serverTimeMs += 120'000;
    map->finishDue();
    ASSERT_TRUE(pump([] { return !game::CheckPointWarData::getInstance().warList().empty(); }));
    // getOne is dereferenced unchecked, which relies on stage 1003 having come with the completed
    // list queried earlier.
    ASSERT_TRUE(pump([] { return game::CheckPointData::getInstance().getOne(1003)->nFightCount == 5; }));
}

}  // namespace
