// The alliance panel in the headless client against the sample world of the
// local test peer, pressed as a finger would: the HUD's alliance button opens
// it on the join tab over the benefits prompt, the pages of the 25 alliances
// turn, the Wolves (who take anyone) are joined, and the server's report of
// the membership turns the panel to the alliance's main page. Against a server that
// says nothing of the free gold, the benefits prompt shows at every opening.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
#include "peer/PeerAlliance.h"

namespace e2e {
namespace {

constexpr uint16_t ALLIANCE_LIST = 5107, ALLIANCE_MEMBER = 5101, ALLIANCE_MAIN = 5109, ALLIANCE_HELP = 5102;
constexpr uint32_t WOLVES = testpeer::PeerAlliance::SAMPLE_WOLVES;

class AllianceRoadTest : public SampleWorldRoadTest {};

TEST_F(AllianceRoadTest, FromTheHudButtonThroughTheJoinTabToTheMainPage) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const size_t before = peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST);
    ASSERT_TRUE(command("press button_Alliance"));
    // No free-gold award taken yet: what joining brings shows first.
    ASSERT_TRUE(shownSoon("freeMoneyPrompt:close"));
    ASSERT_TRUE(command("press freeMoneyPrompt:close"));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST) == before + 1; }));
    EXPECT_EQ(bodies(ALLIANCE_LIST).back(), (std::vector<uint8_t>{10, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(shownSoon("alliance:join41")) << "the first page did not show the Wolves";
    EXPECT_EQ(pressable("alliance:prePage"), std::nullopt) << "the first page has no way back";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("alliance-join");

    // The last page: five alliances past the first page's ten.
    ASSERT_TRUE(command("press alliance:endPage"));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST) == before + 2; }));
    const auto last = bodies(ALLIANCE_LIST).back();
    EXPECT_EQ(bodyWord(last, 0), 5u);
    EXPECT_EQ(last[6], 10u) << "the ids of the first page go with it";
    ASSERT_TRUE(shownSoon("alliance:firstPage"));
    ASSERT_TRUE(command("press alliance:firstPage"));
    ASSERT_TRUE(shownSoon("alliance:join41"));
    EXPECT_EQ(peer->frameCount(testpeer::Role::Game, ALLIANCE_LIST), before + 2)
        << "a held page was asked again";

    // The Wolves take anyone: the join, the server's report, and the main page.
    ASSERT_TRUE(command("press alliance:join41"));
    ASSERT_TRUE(until([&] { return peer->frameCount(testpeer::Role::Game, ALLIANCE_MEMBER) == 1; }));
    const auto join = bodies(ALLIANCE_MEMBER).front();
    EXPECT_EQ(bodyAction(join), 1u);
    EXPECT_EQ(bodyWord(join, 4), WOLVES);
    ASSERT_TRUE(until([&] {
        return peer->frameCount(testpeer::Role::Game, ALLIANCE_HELP) >= 1 &&
               peer->frameCount(testpeer::Role::Game, ALLIANCE_MAIN) >= 1;
    }));
    ASSERT_TRUE(shownSoon("btn_10")) << "the main page's gift button did not show";
    ASSERT_TRUE(shownSoon("alliance:mailAll"));
    EXPECT_EQ(pressable("alliance:join41"), std::nullopt) << "the join tab stayed";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("alliance-main");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

TEST_F(AllianceRoadTest, WithoutAWordOfFreeGoldTheBenefitsPromptShowsAtEveryOpening) {
    // No mark 1 and no answer about the award: nothing but the panel asks the award for its prompt.
    world->sayNothingOfFreeGold(*playerState);
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(command("press button_Alliance"));
        ASSERT_TRUE(shownSoon("freeMoneyPrompt:close")) << "no benefits prompt over the panel";
        if (opening == 1) shot("alliance-benefits-prompt");
        ASSERT_TRUE(command("press freeMoneyPrompt:close"));
        ASSERT_TRUE(shownSoon("alliance:join41"));
        // The panel's back button, at its top left corner, and the HUD's button again.
        ASSERT_TRUE(command("tap 40 48"));
        ASSERT_TRUE(until([&] { return pressable("button_Alliance") == std::optional<bool>(true); }))
            << "the alliance panel stayed";
    }
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
