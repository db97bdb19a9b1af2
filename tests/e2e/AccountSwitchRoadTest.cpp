// Logout and a sign-in as another account in one client process: the first
// account's job, badges and finished tutorial leave nothing on
// the second's screen. The player leaves the publisher account as in the
// publisher SDK's own window (the desktop stand-in's logout status). Set
// SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "E2EFixture.h"
#include "peer/PeerBuildings.h"
#include "peer/PeerEconomy.h"
#include "peer/PeerInitialBatch.h"
#include "peer/PeerItems.h"

namespace e2e {
namespace {

class AccountSwitchRoadTest : public E2ETest {
protected:
    bool shown(const std::string& name) { return command("find " + name); }
};

TEST_F(AccountSwitchRoadTest, TheSecondAccountSeesNothingOfTheFirst) {
    // Enough of every resource for the hall's next level, so the upgrade runs as a job.
    for (auto& amount : playerState->amounts)
        if (amount.type != testpeer::PeerPlayerState::GOLD) amount.value = 50000;
    testpeer::PeerItems items(*peer, *playerState);
    testpeer::PeerBuildings buildings(*peer, *playerState, items);
    testpeer::PeerEconomy economy(*peer, *playerState);
    economy.giveSampleAccount(static_cast<uint32_t>(peerOptions().serverTimeMs / 1000));
    startClient();
    ASSERT_TRUE(awaitLine("the login screen is shown"));
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the game layer is shown"));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());

    // The first account: its hall upgrading on the queue strip, its badges, its barracks on slot 5.
    ASSERT_TRUE(pressWhenShown("citySlot1")) << "the city hall was not drawn";
    // A city hall of level 3 shows its rename guide the first time on a device: tap it away.
    ASSERT_TRUE(awaitLine("the tutorial dialog is open")) << "the rename guide";
    ASSERT_TRUE(command("press noobView"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(pressWhenShown("buildingRightButton"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(pressWhenShown("buildingRightButton")) << "the upgrade panel's upgrade button";
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, 5081) == 1; }));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(settle());
    EXPECT_TRUE(until([&] { return shown("queueStripButton") || !settle(); }, std::chrono::seconds(60)))
        << "the first account's job";
    for (const char* badge : {"mailBadge", "allianceBadge", "chatBadge"}) EXPECT_TRUE(shown(badge)) << badge;
    EXPECT_TRUE(shown("citySlot5"));
    shot("switch-first-account");

    const size_t logout = client->lines().size();
    ASSERT_TRUE(command("publisher-logout"));
    ASSERT_TRUE(awaitLine("the login screen is shown", logout))
        << "the logout did not reach the login screen";

    // The newcomer: another city, no badges, a tutorial not started.
    peer->options().account = testpeer::PeerOptions::newcomer();
    testpeer::PeerInitialBatch::answerSampleAccount(*playerState, peer->options());
    economy.smallItems.tips.clear();
    buildings.queues.clear();
    const size_t second = client->lines().size();
    ASSERT_TRUE(command("press startButton"));
    ASSERT_TRUE(awaitLine("the tutorial intro is shown", second))
        << "the first account's finished tutorial stayed";
    ASSERT_TRUE(command("press noobZero"));
    const size_t stepZero = awaitLine("the tutorial dialog is open", second).value_or(0);
    ASSERT_GT(stepZero, 0u);
    // Step 1 over the revealed game screen.
    ASSERT_TRUE(command("press noobView"));
    ASSERT_TRUE(awaitLine("the tutorial dialog is open", stepZero + 1));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(settle());
    shot("switch-second-account");
    EXPECT_TRUE(shown("citySlot30")) << "the newcomer's plot";
    EXPECT_FALSE(shown("queueStripButton")) << "the first account's job";
    for (const char* badge : {"mailBadge", "allianceBadge", "chatBadge"}) EXPECT_FALSE(shown(badge)) << badge;
    if (auto error = client->find("[ERROR] frame")) ADD_FAILURE() << client->lines()[*error];
    ASSERT_NO_FATAL_FAILURE(quitCleanly());
}

}  // namespace
}  // namespace e2e
