// The README's road of a player in the headless client against the local
// test peer's sample account, as `scripts/dev run` serves it, pressed as a
// finger would: sign in, see the city drawn with its HUD, tap the city hall,
// open its upgrade panel, upgrade, see the job on the queue strip, speed it
// up with the hour's speed-up (the one the bag holds, or one bought with
// gold), and see the new level. Set SARNHOLT_TEST_SHOTS to a folder to keep
// the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
// The speed-up panel's row of the hour's speed-up.
constexpr const char* HOUR_SPEED_UP = "useItem:1001&400001&3600&0&1";
constexpr uint32_t SPEED_UP_ITEM = 400001, HOUR = 3600;

class CityRoadTest : public E2ETest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = sampleMapOptions();
        testpeer::PeerOptions::wallSampleCity(options.account.cities.front());
        return options;
    }
    void SetUp() override {
        E2ETest::SetUp();
        // The sample account holds enough for the hall's next level, so the upgrade runs as a job.
        items = std::make_unique<testpeer::PeerItems>(*peer, *playerState);
        items->giveSampleAccount();
        buildings = std::make_unique<testpeer::PeerBuildings>(*peer, *playerState, *items);
        // A job past the free time, for the speed-up rows: the hall's configured 2 minutes finish free.
        buildings->secondsPerLevel = 300;
        // The gold shop's speed-ups, among the sample account's extras, bought as they are used.
        economy = std::make_unique<testpeer::PeerEconomy>(*peer, *playerState);
        economy->giveSampleAccount(static_cast<uint32_t>(peerOptions().serverTimeMs / 1000));
        items->priceFromTheGoldShop(economy->shop);
    }
    void TearDown() override {
        // Before the peer whose handlers they are; nothing polls the peer in between.
        economy.reset();
        buildings.reset();
        items.reset();
        E2ETest::TearDown();
    }

    // The held hour's speed-ups.
    uint32_t heldHours() const {
        uint32_t count = 0;
        for (const auto& stack : items->bag)
            if (stack.itemType == SPEED_UP_ITEM && stack.data1 == HOUR) count += stack.amount;
        return count;
    }

    // From the start to the speed-up panel of the city hall's upgrade.
    void upgradeTheCityHallToItsSpeedUps() {
        startClient();
        ASSERT_TRUE(awaitLine("the login screen is shown"));
        ASSERT_TRUE(command("press startButton"));
        ASSERT_TRUE(awaitLine("the game layer is shown"));
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
        shot("city");
        ASSERT_TRUE(pressWhenShown("citySlot" + std::to_string(CITY_HALL_SLOT)))
            << "the city hall was not drawn";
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
    }

    // The speed-up has ended the job: the hall stands at level 4 and the strip is empty.
    void seeTheHallAtLevel4() {
        ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, 5082) >= 1; }));
        ASSERT_TRUE(until([&] {
            for (const auto& building : buildings->buildings())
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

    std::unique_ptr<testpeer::PeerItems> items;
    std::unique_ptr<testpeer::PeerBuildings> buildings;
    std::unique_ptr<testpeer::PeerEconomy> economy;
};

TEST_F(CityRoadTest, SignInUpgradeTheCityHallAndSpeedItUpWithTheBagsSpeedUp) {
    const uint32_t goldBefore = playerState->amount(testpeer::PeerPlayerState::GOLD);
    ASSERT_EQ(heldHours(), 1u) << "the sample account's bag holds the hour's speed-up";
    ASSERT_NO_FATAL_FAILURE(upgradeTheCityHallToItsSpeedUps());
    // The held speed-up is used at once: no price question, no gold.
    ASSERT_TRUE(pressWhenShown(HOUR_SPEED_UP)) << "the item panel did not list the hour's speed-up";
    shot("speed-up-panel-held");
    ASSERT_NO_FATAL_FAILURE(seeTheHallAtLevel4());
    EXPECT_EQ(heldHours(), 0u);
    EXPECT_EQ(playerState->amount(testpeer::PeerPlayerState::GOLD), goldBefore);
}

TEST_F(CityRoadTest, SignInUpgradeTheCityHallAndSpeedItUpWithGold) {
    // Without a held one, the hour's speed-up (80 gold) is bought and used.
    std::erase_if(items->bag, [](const auto& stack) { return stack.itemType == SPEED_UP_ITEM; });
    const uint32_t goldBefore = playerState->amount(testpeer::PeerPlayerState::GOLD);
    ASSERT_NO_FATAL_FAILURE(upgradeTheCityHallToItsSpeedUps());
    ASSERT_TRUE(pressWhenShown(HOUR_SPEED_UP)) << "the item panel did not list the hour's speed-up";
    shot("speed-up-panel");
    ASSERT_TRUE(pressWhenShown("alertYes")) << "the price question";
    ASSERT_TRUE(until([&] {
        return playerState->amount(testpeer::PeerPlayerState::GOLD) == goldBefore - 80;
    })) << "the gold was not taken";
    ASSERT_NO_FATAL_FAILURE(seeTheHallAtLevel4());
}

}  // namespace
}  // namespace e2e
