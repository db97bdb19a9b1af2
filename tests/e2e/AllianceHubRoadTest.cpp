// The alliance hub in the headless client against the sample world of the
// local test peer, pressed as a finger would. The player is a rank-4 member
// of the Wolves: the HUD's help icon opens the help page, one request is
// helped and then all the others; the alliance panel's hub menu opens the
// member list, where a member's pop-up and its rank picker demote Corwin.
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

constexpr uint16_t ALLIANCE_MEMBER = 5101, ALLIANCE_MAIN = 5109, ALLIANCE_HELP = 5102, MEMBER_LIST = 5110;
constexpr uint32_t WOLVES = testpeer::PeerAlliance::SAMPLE_WOLVES;
constexpr uint32_t CORWIN = 8003;

class AllianceHubRoadTest : public SampleWorldRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = SampleWorldRoadTest::peerOptions();
        auto& city = options.account.cities.front();
        city.allianceId = WOLVES;
        city.allianceInitials = "WLF";
        city.allianceName = "Wolves";
        return options;
    }
    void SetUp() override {
        SampleWorldRoadTest::SetUp();
        world->alliance.rank = 4;
    }
    size_t sent(uint16_t protocol) const { return peer->frameCount(testpeer::Role::Game, protocol); }
    void settleFew() {
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    }
};

TEST_F(AllianceHubRoadTest, HelpFromTheHudThenTheMemberListAndARankChange) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    // Others' requests are open: the HUD shows the help icon.
    ASSERT_TRUE(shownSoon("allianceHelpButton"));
    const size_t mains = sent(ALLIANCE_MAIN);
    ASSERT_TRUE(command("press allianceHelpButton"));
    ASSERT_TRUE(until([&] { return sent(ALLIANCE_MAIN) > mains; }))
        << "the icon asks for the main information";
    ASSERT_TRUE(shownSoon("alliance:help9101"));
    EXPECT_FALSE(shownSoon("alliance:help9104")) << "the player's own request has no button";
    settleFew();
    shot("alliance-help");

    const size_t helps = sent(ALLIANCE_HELP);
    ASSERT_TRUE(command("press alliance:help9101"));
    ASSERT_TRUE(until([&] { return sent(ALLIANCE_HELP) == helps + 1; }));
    const auto one = bodies(ALLIANCE_HELP).back();
    EXPECT_EQ(bodyAction(one), 3u);
    EXPECT_EQ(bodyWord(one, 12), 9101u);
    ASSERT_TRUE(until([&] { return !pressable("alliance:help9101").has_value(); })) << "the helped row stays";
    ASSERT_TRUE(until([&] { return pressable("alliance:helpAll") == std::optional<bool>(true); }))
        << "the lock did not end with the reply";
    ASSERT_TRUE(command("press alliance:helpAll"));
    ASSERT_TRUE(until([&] { return sent(ALLIANCE_HELP) == helps + 2; }));
    EXPECT_EQ(bodyAction(bodies(ALLIANCE_HELP).back()), 5u);
    ASSERT_TRUE(until([&] { return !pressable("alliance:help9102").has_value(); }));
    ASSERT_TRUE(until([&] { return pressable("alliance:helpAll") == std::optional<bool>(false); }))
        << "only the player's own request is left";
    settleFew();
    ASSERT_TRUE(command("press btn_back"));
    ASSERT_TRUE(until([&] { return pressable("button_Alliance") == std::optional<bool>(true); }));

    // The alliance panel's hub menu: the member list.
    ASSERT_TRUE(command("press button_Alliance"));
    ASSERT_TRUE(shownSoon("alliance:hub0"));
    const size_t lists = sent(MEMBER_LIST);
    settleFew();
    shot("alliance-hub-menu");
    ASSERT_TRUE(command("press alliance:hub0"));
    ASSERT_TRUE(until([&] { return sent(MEMBER_LIST) == lists + 1; }));
    EXPECT_EQ(bodyWord(bodies(MEMBER_LIST).back(), 4), WOLVES);
    ASSERT_TRUE(shownSoon("alliance:member8003"));
    settleFew();
    shot("alliance-members");
    ASSERT_TRUE(command("press alliance:member8003"));
    ASSERT_TRUE(shownSoon("alliance:memberRank"));
    EXPECT_EQ(pressable("alliance:memberExpel"), std::optional<bool>(true)) << "rank 4 may expel rank 3";
    ASSERT_TRUE(command("press alliance:memberRank"));
    ASSERT_TRUE(shownSoon("alliance:rankOption2"));
    EXPECT_FALSE(shownSoon("alliance:rankOption4")) << "rank 4 gives at most rank 3";
    settleFew();
    shot("alliance-rank-picker");
    ASSERT_TRUE(command("press alliance:rankOption2"));
    ASSERT_TRUE(settle());
    const size_t changes = sent(ALLIANCE_MEMBER);
    ASSERT_TRUE(command("press alliance:rankChange"));
    ASSERT_TRUE(until([&] { return sent(ALLIANCE_MEMBER) == changes + 1; }));
    const auto demote = bodies(ALLIANCE_MEMBER).back();
    EXPECT_EQ(bodyAction(demote), 9u);
    EXPECT_EQ(bodyWord(demote, 4), CORWIN);
    EXPECT_EQ(bodyWord(demote, 8), 2u);
    EXPECT_EQ(bodyWord(demote, 12), 1u);
    ASSERT_TRUE(until([&] { return world->alliance.members[2].rank == 2; }));
    EXPECT_FALSE(shownSoon("alliance:rankChange")) << "both dialogs close";
    settleFew();
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
