// Founding an alliance in the headless client against the sample world of
// the local test peer, pressed and typed as a finger and a keyboard would:
// a player without an alliance turns down the Wolves' invitation, founds an
// alliance of a typed name and initials under a chosen emblem, and, as its
// leader, invites a player found by name and takes in the applicant who came;
// then the hub's management entry asks for the settings and opens the
// management menu, whose emblem entry changes the emblem and closes back onto
// the menu.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllianceHubMenuRoad.h"
#include "peer/PeerAlliance.h"
#include "peer/PeerAllianceRequests.h"

namespace e2e {
namespace {

constexpr uint16_t ALLIANCE_CREATE = 5100, ALLIANCE_MEMBER = 5101, ALLIANCE_MAIN = 5109, REQUEST_LIST = 5111,
                   PLAYER_SEARCH = 5084;
constexpr uint32_t WOLVES = testpeer::PeerAlliance::SAMPLE_WOLVES;
constexpr uint32_t ANN = 70001;
constexpr uint16_t ICON_SET = 2, SETTINGS_QUERY = 8;
// The hub menu's management entry; the management menu's rows of the applicants and of the emblem.
constexpr int MANAGE_ENTRY = 8, INVITE_ROW = 0, EMBLEM_ROW = 6;

class AllianceFoundRoadTest : public AllianceHubMenuRoadTest {
protected:
    // Founding needs a city hall of level 5.
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = AllianceHubMenuRoadTest::peerOptions();
        for (testpeer::PeerBuilding& building : options.account.cities.front().buildings)
            if (building.type == 1) building.level = 5;
        return options;
    }
    // The fixed text of a request body at `at`, up to its first zero.
    static std::string textAt(const std::vector<uint8_t>& body, size_t at, size_t width) {
        std::string text(body.begin() + long(at), body.begin() + long(std::min(body.size(), at + width)));
        return text.substr(0, text.find('\0'));
    }
    size_t count(uint16_t protocol) const { return peer->frameCount(testpeer::Role::Game, protocol); }
    static std::string manageRow(int type) { return "allianceManage:" + std::to_string(type); }
    // Drags the management menu up by its first row a finger reaches until `row` takes a finger.
    void dragMenuTo(const std::string& row) {
        for (int drags = 0; drags < 10 && pressable(row) != std::optional<bool>(true); ++drags) {
            std::string grip;
            for (int type = 0; type < EMBLEM_ROW && grip.empty(); ++type)
                if (pressable(manageRow(type)) == std::optional<bool>(true)) grip = manageRow(type);
            ASSERT_FALSE(grip.empty()) << "no row of the menu takes a finger";
            ASSERT_TRUE(command("press-and-drag " + grip + " 0 -80"));
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
        }
        ASSERT_EQ(pressable(row), std::optional<bool>(true)) << row << " did not come into view";
    }
};

TEST_F(AllianceFoundRoadTest,
       AnInvitationTurnedDownAnAllianceFoundedAPlayerInvitedAnApplicantTakenInAndTheEmblemChanged) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(command("press button_Alliance"));
    ASSERT_TRUE(shownSoon("freeMoneyPrompt:close"));
    ASSERT_TRUE(command("press freeMoneyPrompt:close"));

    // The invitations: the Wolves' is turned down and leaves the list.
    ASSERT_TRUE(command("press alliance:applyTab"));
    ASSERT_TRUE(shownSoon("allianceInvite:refuse41")) << "the Wolves' invitation did not show";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("alliance-invitations");
    ASSERT_TRUE(command("press allianceInvite:refuse41"));
    ASSERT_TRUE(until([&] { return count(ALLIANCE_MEMBER) == 1; }));
    EXPECT_EQ(bodyAction(bodies(ALLIANCE_MEMBER).back()), 5u);
    EXPECT_EQ(bodyWord(bodies(ALLIANCE_MEMBER).back(), 4), WOLVES);
    ASSERT_TRUE(until([&] { return !pressable("allianceInvite:refuse41"); })) << "the row stayed";

    // Founding: a typed name and initials, the fourth emblem.
    ASSERT_TRUE(command("press alliance:createTab"));
    ASSERT_TRUE(shownSoon("allianceCreate:name"));
    ASSERT_TRUE(command("press allianceCreate:name"));
    ASSERT_TRUE(command("type \u72fc\u738b\u4e4b\u76df"));
    ASSERT_TRUE(command("press allianceCreate:initials"));
    ASSERT_TRUE(command("type \u72fc"));
    ASSERT_TRUE(command("press allianceCreate:browse"));
    ASSERT_TRUE(shownSoon("icon_4"));
    ASSERT_TRUE(command("press icon_4"));
    ASSERT_TRUE(command("press btn_choose"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("alliance-create");
    ASSERT_TRUE(command("press allianceCreate:create"));
    ASSERT_TRUE(until([&] { return count(ALLIANCE_CREATE) == 1; }));
    const auto creation = bodies(ALLIANCE_CREATE).front();
    EXPECT_EQ(bodyAction(creation), 1u);
    EXPECT_EQ(creation[12], 4u) << "the chosen emblem";
    EXPECT_EQ(textAt(creation, 16, 8), "\u72fc");
    EXPECT_EQ(textAt(creation, 24, 32), "\u72fc\u738b\u4e4b\u76df");
    // The server reports the new alliance: the panel turns to its main page, and builds it again once
    // the main information it asks for has come (a tap between the two lands on the page that goes).
    ASSERT_TRUE(shownSoon("alliance:applier")) << "the main page did not show";
    ASSERT_TRUE(until([&] { return count(ALLIANCE_MAIN) >= 1; }));
    ASSERT_TRUE(settle());

    // The applicants panel: a player found by name is invited and leaves the results.
    ASSERT_TRUE(until([&] { return pressable("alliance:applier") == true; }));
    ASSERT_TRUE(command("press alliance:applier"));
    ASSERT_TRUE(shownSoon("allianceRequest:searchInput"));
    ASSERT_TRUE(command("press allianceRequest:searchInput"));
    ASSERT_TRUE(command("type An"));
    ASSERT_TRUE(command("press allianceRequest:search"));
    ASSERT_TRUE(until([&] { return count(PLAYER_SEARCH) == 1; }));
    EXPECT_EQ(bodies(PLAYER_SEARCH).front()[2], 2u) << "the alliance's range";
    ASSERT_TRUE(shownSoon("allianceRequest:invite70001"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("alliance-invite-found");
    const size_t before = count(ALLIANCE_MEMBER);
    ASSERT_TRUE(command("press allianceRequest:invite70001"));
    ASSERT_TRUE(until([&] { return count(ALLIANCE_MEMBER) == before + 1; }));
    EXPECT_EQ(bodyAction(bodies(ALLIANCE_MEMBER).back()), 3u);
    EXPECT_EQ(bodyWord(bodies(ALLIANCE_MEMBER).back(), 4), ANN);
    ASSERT_TRUE(until([&] { return !pressable("allianceRequest:invite70001"); })) << "Ann's row stayed";

    // The applicant who came after the founding is taken in.
    ASSERT_TRUE(command("press allianceRequest:applyTab"));
    ASSERT_TRUE(until([&] { return count(REQUEST_LIST) >= 1; }));
    const std::string applicant =
        "allianceRequest:accept" + std::to_string(testpeer::PeerAllianceRequests::APPLICANT);
    ASSERT_TRUE(shownSoon(applicant));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("alliance-applicants");
    ASSERT_TRUE(command("press " + applicant));
    ASSERT_TRUE(until([&] { return count(ALLIANCE_MEMBER) == before + 2; }));
    EXPECT_EQ(bodyAction(bodies(ALLIANCE_MEMBER).back()), 6u);
    ASSERT_TRUE(until([&] { return !pressable(applicant); })) << "the applicant's row stayed";
    EXPECT_EQ(world->alliance.members.size(), 1u) << "the applicant is a member";

    // The hub's management entry asks for the settings; their answer opens the leader's menu.
    ASSERT_TRUE(command("press btn_back"));
    const size_t settings = count(ALLIANCE_CREATE);
    ASSERT_NO_FATAL_FAILURE(pressHubEntry(MANAGE_ENTRY));
    ASSERT_TRUE(until([&] { return count(ALLIANCE_CREATE) == settings + 1; }));
    EXPECT_EQ(bodyAction(bodies(ALLIANCE_CREATE).back()), SETTINGS_QUERY);
    ASSERT_TRUE(shownSoon(manageRow(INVITE_ROW))) << "the menu did not open on the settings' answer";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("alliance-manage-menu");

    // Its emblem entry: the page, the chooser, emblem 2; the answer closes the page onto the menu.
    ASSERT_NO_FATAL_FAILURE(dragMenuTo(manageRow(EMBLEM_ROW)));
    ASSERT_TRUE(command("press " + manageRow(EMBLEM_ROW)));
    ASSERT_TRUE(shownSoon("allianceIcon:browse")) << "the emblem page did not open";
    ASSERT_TRUE(command("press allianceIcon:browse"));
    ASSERT_TRUE(shownSoon("icon_2"));
    ASSERT_TRUE(command("press icon_2"));
    ASSERT_TRUE(command("press btn_choose"));
    ASSERT_TRUE(until([&] { return pressable("allianceIcon:confirm") == std::optional<bool>(true); }))
        << "an affordable emblem leaves the confirm shut";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("alliance-manage-emblem");
    const size_t changes = count(ALLIANCE_CREATE);
    ASSERT_TRUE(command("press allianceIcon:confirm"));
    ASSERT_TRUE(until([&] { return count(ALLIANCE_CREATE) == changes + 1; }));
    const auto emblem = bodies(ALLIANCE_CREATE).back();
    EXPECT_EQ(bodyAction(emblem), ICON_SET);
    EXPECT_EQ(emblem[12], 2u) << "the chosen emblem";
    ASSERT_TRUE(until([&] { return !pressable("allianceIcon:confirm").has_value(); }))
        << "the emblem page stayed open";
    EXPECT_EQ(world->alliance.icon, 2u);
    ASSERT_TRUE(shownSoon(manageRow(EMBLEM_ROW))) << "the menu is not in view again";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
