// The management pages in the headless client against the sample world of
// the local test peer, pressed and typed as a finger and a keyboard would:
// the Wolves' leader opens the management menu from the hub, looks up a
// rank's rights, writes the alliance's description, closes recruiting and
// hands the lead to a rank-4 member.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
#include "peer/PeerAlliance.h"

namespace e2e {
namespace {

constexpr uint16_t ALLIANCE_CREATE = 5100, ALLIANCE_MEMBER = 5101;
constexpr uint32_t BRENNA = 8002;

class AllianceManageRoadTest : public SampleWorldRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = SampleWorldRoadTest::peerOptions();
        joinWolves(options);
        return options;
    }
    void SetUp() override {
        SampleWorldRoadTest::SetUp();
        world->alliance.rank = testpeer::PeerAlliance::LEADER;
    }
    // The management menu, from the hub's entry.
    void openMenu() {
        ASSERT_TRUE(shownSoon("alliance:hub0"));
        // The hub's last entry lies below the list's short window: the list is dragged up until it shows.
        auto inWindow = [this] {
            const auto b = boundsOf("alliance:hub8");
            return b && b->y >= 405 && b->y + b->height / 2 < 490;
        };
        for (int i = 0; i < 16 && !inWindow(); ++i) {
            ASSERT_TRUE(command("drag 568 495 568 420 400"));
            ASSERT_TRUE(settle());
        }
        ASSERT_TRUE(shownSoon("alliance:hub8"));
        ASSERT_TRUE(command("press alliance:hub8"));
        ASSERT_TRUE(shownSoon("allianceManage:0")) << "the menu did not show";
    }
    // A row of the menu, dragged into view first when it lies below the screen.
    void pressRow(uint32_t type) {
        const std::string row = "allianceManage:" + std::to_string(type);
        for (int i = 0; i < 6 && pressable(row) != std::optional<bool>(true); ++i) {
            ASSERT_TRUE(command("drag 300 560 300 300 600"));
            ASSERT_TRUE(settle());
        }
        ASSERT_TRUE(shownSoon(row)) << row;
        ASSERT_TRUE(command("press " + row));
    }
};

TEST_F(AllianceManageRoadTest, RightsThenTheDescriptionRecruitingAndTheLeadHandedOver) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(command("press button_Alliance"));
    ASSERT_NO_FATAL_FAILURE(openMenu());

    // A rank's rights, and back to the ranks.
    ASSERT_NO_FATAL_FAILURE(pressRow(1));
    ASSERT_TRUE(shownSoon("allianceRank:4"));
    ASSERT_TRUE(command("press allianceRank:4"));
    settleFew();
    shot("alliance-rank-rights");
    ASSERT_TRUE(command("press btn_back"));
    ASSERT_TRUE(shownSoon("allianceRank:4"));
    ASSERT_TRUE(command("press btn_back"));
    ASSERT_TRUE(shownSoon("allianceManage:0"));

    // The description: typed, confirmed, and the host closed by the answer.
    ASSERT_NO_FATAL_FAILURE(pressRow(4));
    ASSERT_TRUE(shownSoon("allianceDes:input"));
    ASSERT_TRUE(command("press allianceDes:input"));
    ASSERT_TRUE(command("type \u56e2\u7ed3\u4e00\u5fc3"));
    settleFew();
    shot("alliance-description");
    const size_t settings = sent(ALLIANCE_CREATE);
    ASSERT_TRUE(command("press allianceDes:confirm"));
    ASSERT_TRUE(until([&] { return sent(ALLIANCE_CREATE) == settings + 1; }));
    EXPECT_EQ(bodyAction(bodies(ALLIANCE_CREATE).back()), 4u);
    ASSERT_TRUE(until([&] { return !pressable("allianceDes:input").has_value(); })) << "the page stayed";
    EXPECT_EQ(world->alliance.announcement, "\u56e2\u7ed3\u4e00\u5fc3");

    // Recruiting: open in the sample, closed by the red button once the answer came.
    ASSERT_NO_FATAL_FAILURE(pressRow(5));
    ASSERT_TRUE(until([&] { return pressable("allianceRecruit:close") == std::optional<bool>(true); }));
    EXPECT_EQ(pressable("allianceRecruit:open"), std::optional<bool>(false));
    ASSERT_TRUE(command("press allianceRecruit:close"));
    ASSERT_TRUE(until([&] { return pressable("allianceRecruit:open") == std::optional<bool>(true); }));
    EXPECT_EQ(bodyAction(bodies(ALLIANCE_CREATE).back()), 5u);
    EXPECT_EQ(bodyWord(bodies(ALLIANCE_CREATE).back(), 4), 1u);
    EXPECT_NE(world->alliance.recruit, 0u);
    ASSERT_TRUE(command("press btn_back"));

    // The transfer: asked first, then sent once, the host closed at once.
    ASSERT_NO_FATAL_FAILURE(pressRow(7));
    const std::string brenna = "allianceTransfer:" + std::to_string(BRENNA);
    ASSERT_TRUE(shownSoon(brenna)) << "Brenna was not offered";
    EXPECT_FALSE(pressable("allianceTransfer:8001").has_value()) << "the leader is not offered";
    settleFew();
    shot("alliance-transfer");
    const size_t members = sent(ALLIANCE_MEMBER);
    ASSERT_TRUE(command("press " + brenna));
    ASSERT_TRUE(shownSoon("alertOk"));
    ASSERT_TRUE(command("press alertOk"));
    ASSERT_TRUE(until([&] { return sent(ALLIANCE_MEMBER) == members + 1; }));
    EXPECT_EQ(bodyAction(bodies(ALLIANCE_MEMBER).back()), 11u);
    EXPECT_EQ(bodyWord(bodies(ALLIANCE_MEMBER).back(), 4), BRENNA);
    ASSERT_TRUE(until([&] { return !pressable(brenna).has_value(); })) << "the host stayed";
    ASSERT_TRUE(until([&] { return world->alliance.rank == testpeer::PeerAlliance::INVITE_RANK; }));
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
