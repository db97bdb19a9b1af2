// The alliance hub in the headless client against the sample world of the
// local test peer, pressed as a finger would. The player is a rank-4 member
// of the Wolves: the HUD's help icon opens the help page, one request is
// helped and then all the others; the alliance panel's hub menu opens the
// member list, where a member's pop-up and its rank picker demote Corwin.
// The hub menu also opens the Wolves' comment board, where a comment is
// written and the board asked again, and the alliance's statistics.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SampleWorldRoad.h"
#include "peer/PeerAlliance.h"

namespace e2e {
namespace {

constexpr uint16_t ALLIANCE_MEMBER = 5101, ALLIANCE_MAIN = 5109, ALLIANCE_HELP = 5102, MEMBER_LIST = 5110;
constexpr uint16_t BOARD = 5104, WRITE_COMMENT = 5105, STATISTICS = 5083;
// The band of the hub menu shown between the main page's buttons and the gift bar (1136 x 640).
constexpr double MENU_TOP = 430, MENU_BOTTOM = 505;
constexpr uint32_t WOLVES = testpeer::PeerAlliance::SAMPLE_WOLVES;
constexpr uint32_t CORWIN = 8003;

class AllianceHubRoadTest : public SampleWorldRoadTest {
protected:
    testpeer::PeerOptions peerOptions() const override {
        testpeer::PeerOptions options = SampleWorldRoadTest::peerOptions();
        joinWolves(options);
        return options;
    }
    void SetUp() override {
        SampleWorldRoadTest::SetUp();
        world->alliance.rank = 4;
    }
    // Drags the hub menu, slowly so that it does not fling, until the row's middle lies in the
    // band the menu shows above the gift bar, where a finger reaches it.
    void bringIntoMenu(const std::string& row) {
        for (int i = 0; i < 10; ++i) {
            // The menu builds only the rows it shows: one not built yet lies further down.
            const auto at = boundsOf(row);
            const double middle = at ? at->y + at->height / 2 : MENU_BOTTOM;
            if (at && middle >= MENU_TOP && middle < MENU_BOTTOM) return;
            ASSERT_TRUE(command(middle < MENU_TOP ? "drag 585 430 585 500 600" : "drag 585 500 585 430 600"));
            ASSERT_TRUE(settle());
        }
        FAIL() << row << " stays out of the menu's band";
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
    // Corwin's request, now in view, names the research it asks help with.
    settleFew();
    const auto rows = textsOf();
    ASSERT_TRUE(rows);
    EXPECT_THAT(*rows, ::testing::Contains("研究科技：农耕 Lv.3"));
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

TEST_F(AllianceHubRoadTest, TheCommentBoardWithACommentWrittenThenTheStatistics) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(command("press button_Alliance"));
    ASSERT_TRUE(shownSoon("alliance:hub0"));
    settleFew();
    ASSERT_NO_FATAL_FAILURE(bringIntoMenu("alliance:hub4"));
    const size_t boards = sent(BOARD);
    ASSERT_TRUE(command("press alliance:hub4"));
    ASSERT_TRUE(until([&] { return sent(BOARD) == boards + 1; }));
    EXPECT_EQ(bodyWord(bodies(BOARD).back(), 4), WOLVES);
    ASSERT_TRUE(shownSoon("allianceCommentIcon")) << "the sample board's comments";
    ASSERT_TRUE(shownSoon("allianceCommentWrite"));
    settleFew();
    shot("alliance-comments");

    ASSERT_TRUE(command("press allianceCommentWrite"));
    ASSERT_TRUE(pressWhenShown("allianceCommentInput"));
    ASSERT_TRUE(command("type Hold the river"));
    settleFew();
    shot("alliance-comment-write");
    const size_t writes = sent(WRITE_COMMENT);
    ASSERT_TRUE(command("press allianceCommentSend"));
    ASSERT_TRUE(until([&] { return sent(WRITE_COMMENT) == writes + 1; }));
    EXPECT_EQ(bodyWord(bodies(WRITE_COMMENT).back(), 0), WOLVES);
    EXPECT_EQ(bodyWord(bodies(WRITE_COMMENT).back(), 8) & 0xFFFF, 1u) << "5105 action 1 after the alliance";
    ASSERT_TRUE(until([&] { return sent(BOARD) == boards + 2; })) << "the board asked again after the post";
    const auto& board = world->comments.allianceBoards[WOLVES];
    EXPECT_TRUE(
        std::any_of(board.begin(), board.end(), [](const auto& c) { return c.text == "Hold the river"; }));
    EXPECT_FALSE(shownSoon("allianceCommentSend")) << "the write panel closes at once";
    settleFew();
    shot("alliance-comments-after");

    ASSERT_TRUE(command("press btn_back"));
    if (!shownSoon("alliance:hub0") && !shownSoon("alliance:hub4")) {
        ASSERT_TRUE(command("press button_Alliance"));
    }
    settleFew();
    ASSERT_NO_FATAL_FAILURE(bringIntoMenu("alliance:hub6"));
    const size_t statistics = sent(STATISTICS), lists = sent(MEMBER_LIST);
    ASSERT_TRUE(command("press alliance:hub6"));
    ASSERT_TRUE(until([&] { return sent(STATISTICS) == statistics + 1 && sent(MEMBER_LIST) == lists + 1; }));
    const auto asked = bodies(STATISTICS).back();
    EXPECT_EQ(bodyAction(asked), 2u);
    EXPECT_EQ(bodyWord(asked, 4), WOLVES);
    settleFew();
    shot("alliance-statistics");
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
