// The README's road of a player in the headless client against the local
// test peer's sample account, as `scripts/dev run` serves it, pressed as a
// finger would: sign in, see the city drawn with its HUD, tap the city hall,
// open its upgrade panel, upgrade, see the job on the queue strip, speed it
// up with a speed-up bought with gold, and see the new level. Set
// SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2EFixture.h"
#include "SampleMap.h"
#include "peer/PeerBuildings.h"
#include "peer/PeerEconomy.h"
#include "peer/PeerItems.h"

namespace e2e {
namespace {

// The sample account's city hall, building 1001 at level 3, stands on slot 1.
constexpr uint64_t CITY_HALL_ID = 1001;
constexpr int CITY_HALL_SLOT = 1;

class CityRoadTest : public E2ETest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = sampleMapOptions();
        testpeer::PeerOptions::wallSampleCity(options.account.cities.front());
        return options;
    }
};

TEST_F(CityRoadTest, SignInUpgradeTheCityHallAndSpeedItUpWithGold) {
    // The sample account holds enough for the hall's next level, so the upgrade runs as a job.
    testpeer::PeerItems items(*peer, *playerState);
    items.giveSampleAccount();
    testpeer::PeerBuildings buildings(*peer, *playerState, items);
    // The gold shop's speed-ups, among the sample account's extras, bought as they are used.
    testpeer::PeerEconomy economy(*peer, *playerState);
    economy.giveSampleAccount(static_cast<uint32_t>(peerOptions().serverTimeMs / 1000));
    items.priceFromTheGoldShop(economy.shop);
    const uint32_t goldBefore = playerState->amount(testpeer::PeerPlayerState::GOLD);
    startClient();
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown"));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    shot("city");
    ASSERT_TRUE(pressWhenShown("citySlot" + std::to_string(CITY_HALL_SLOT))) << "the city hall was not drawn";
    // A city hall of level 3 shows its rename guide the first time on a device: tap it away.
    ASSERT_TRUE(awaitLine("the tutorial dialog is open")) << "the rename guide";
    shot("city-hall-panel");
    ASSERT_TRUE(command("press noobView"));
    ASSERT_TRUE(settle());

    // The idle building panel's right button is "buildUpgrade": it opens the upgrade panel.
    ASSERT_TRUE(pressWhenShown("buildingRightButton"));
    ASSERT_TRUE(settle());
    shot("city-hall-upgrade-panel");
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the upgrade panel's upgrade button";

    // One upgrade request: building 1001 to level 4, in the 32-byte layout.
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, 5081) == 1; }));
    EXPECT_EQ(bodyOf(peer->frames(testpeer::Role::Game, 5081)[0]),
              Words().u16(3).u16(0).u64(CITY_HALL_ID).u64(0).u32(4).u32(0).u32(0).bytes);

    // The job the peer started runs on the queue strip, with its speed-up.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("city-hall-upgrading");
    ASSERT_TRUE(pressWhenShown("queueStripButton")) << "no job on the queue strip";

    // The strip's speed-up opens the item panel: the hour's speed-up (80 gold) is bought and used.
    const std::string hour = "useItem:1001&400001&60&0&1";
    ASSERT_TRUE(pressWhenShown(hour)) << "the item panel did not list the hour's speed-up";
    shot("speed-up-panel");
    ASSERT_TRUE(pressWhenShown("alertYes")) << "the price question";
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, 5082) >= 1; }));
    const auto speedUps = peer->frames(testpeer::Role::Game, 5082);
    ASSERT_TRUE(until([&] {
        return playerState->amount(testpeer::PeerPlayerState::GOLD) == goldBefore - 80;
    })) << "the gold was not taken";
    ASSERT_TRUE(until([&] {
        for (const auto& building : buildings.buildings())
            if (building.id == CITY_HALL_ID) return building.level == 4 && building.status == 0;
        return false;
    })) << "the city hall did not reach level 4";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    shot("city-hall-level-4");
    EXPECT_FALSE(command("press queueStripButton")) << "the job is still on the strip";
    EXPECT_TRUE(peer->faults().empty()) << peer->faults().front();
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

}  // namespace
}  // namespace e2e
