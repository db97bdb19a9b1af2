// The player information pages in the headless client against the sample
// world of the local test peer, pressed as a finger would: the own page from
// the HUD's score, its comment board, a commentor's page from a row and a
// friend request from it, then a comment deleted from the own board and one
// written on it.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "SampleWorldRoad.h"

namespace e2e {
namespace {

constexpr uint16_t USER_PROFILE = 5114, STATISTICS = 5083, SMALL_ACTION = 5008, CHAT_FRIEND = 5134;
constexpr uint16_t USER_COMMENT = 5136, SEND_COMMENT = 5105;
constexpr uint16_t ALTAR_TIMES = 13, DELETE_COMMENT = 3, FRIEND_REQUEST = 2;
// Vesna, whose comment stands on the player's board.
constexpr uint32_t VESNA = 42;
constexpr uint64_t VESNAS_COMMENT = 9002;

class InformationRoadTest : public SampleWorldRoadTest {
protected:
    // The players whose profiles the client asked for, in order.
    std::vector<uint32_t> profilesAsked() const {
        std::vector<uint32_t> out;
        for (const auto& body : bodies(USER_PROFILE))
            if (bodyAction(body) == 1) out.push_back(bodyWord(body, 4));
        return out;
    }
    size_t asked(uint16_t protocol, uint16_t action) const {
        const auto all = bodies(protocol);
        return size_t(std::count_if(all.begin(), all.end(),
                                    [action](const auto& body) { return bodyAction(body) == action; }));
    }
};

TEST_F(InformationRoadTest, TheOwnPageItsBoardACommentorsPageAFriendRequestAndADelete) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const uint32_t own = peer->options().account.cities.front().cityId;
    const size_t altarBefore = asked(SMALL_ACTION, ALTAR_TIMES);

    // The own page: the profile, the statistics and the altar's times are asked; its buttons wait for the
    // profile.
    ASSERT_TRUE(pressWhenShown("scoreButton"));
    ASSERT_TRUE(served([&] { return pressable("informationAction3").value_or(false); }));
    EXPECT_EQ(profilesAsked(), std::vector<uint32_t>{own});
    EXPECT_EQ(asked(STATISTICS, 1), 1u);
    EXPECT_EQ(asked(SMALL_ACTION, ALTAR_TIMES), altarBefore + 1);
    EXPECT_TRUE(shownSoon("informationPortraitButton"));
    shot("information-own");

    // The own board, with Vesna's comment: deleted by the owner, answered to its writer.
    ASSERT_TRUE(command("press informationAction3"));
    ASSERT_TRUE(served([&] { return pressable("commentDeleteButton").value_or(false); }));
    EXPECT_EQ(asked(USER_COMMENT, 1), 1u);
    EXPECT_TRUE(pressable("commentReplyButton").value_or(false));
    shot("information-board");

    // A row's page: Vesna's, in place of the own page, without the altar's times.
    ASSERT_TRUE(command("press commentViewButton"));
    ASSERT_TRUE(served([&] { return pressable("informationAction4").value_or(false); }));
    EXPECT_EQ(profilesAsked(), (std::vector<uint32_t>{own, VESNA}));
    EXPECT_EQ(asked(SMALL_ACTION, ALTAR_TIMES), altarBefore + 1);
    EXPECT_FALSE(pressable("informationPortraitButton").value_or(false));
    shot("information-other");

    // The friend request, once confirmed.
    ASSERT_TRUE(command("press informationAction4"));
    ASSERT_TRUE(pressWhenShown("alertYes"));
    ASSERT_TRUE(served([&] { return asked(CHAT_FRIEND, FRIEND_REQUEST) == 1; }));
    // The request's answer makes the client read its friend list again (5134 for player 0), so the request
    // is found by its action, not as the last 5134.
    const auto friendFrames = bodies(CHAT_FRIEND);
    const auto request = std::find_if(friendFrames.begin(), friendFrames.end(),
                                      [](const auto& body) { return bodyAction(body) == FRIEND_REQUEST; });
    ASSERT_NE(request, friendFrames.end());
    EXPECT_EQ(bodyWord(*request, 4), VESNA);

    // Back on the own board: the comment deleted, and the board read again without it.
    ASSERT_TRUE(command("press btn_back"));
    ASSERT_TRUE(served([&] { return pressable("commentDeleteButton").value_or(false); }));
    ASSERT_TRUE(command("press commentDeleteButton"));
    ASSERT_TRUE(served([&] { return asked(USER_COMMENT, 1) == 2 && !shownSoon("commentDeleteButton"); }));
    // 5105 names the comment before its action.
    const auto answers = bodies(SEND_COMMENT);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(bodyWord(answers[0], 0), VESNAS_COMMENT);
    EXPECT_EQ(bodyWord(answers[0], 8) & 0xFFFF, DELETE_COMMENT);
    const auto& left = world->comments.playerComments;
    EXPECT_TRUE(std::none_of(left.begin(), left.end(),
                             [](const auto& comment) { return comment.id == VESNAS_COMMENT; }));

    // A comment written on the own board, typed into the dialog as a keyboard would.
    ASSERT_TRUE(command("press commentWriteButton"));
    ASSERT_TRUE(pressWhenShown("commentInput"));
    ASSERT_TRUE(command("type Willkommen in Sarnholt"));
    ASSERT_TRUE(command("press commentSendButton"));
    ASSERT_TRUE(served([&] { return bodies(SEND_COMMENT).size() == 2; })) << "the comment sent";
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [own](const auto& comment) {
        return comment.owner == own && comment.text == "Willkommen in Sarnholt";
    })) << "the comment on the own board";
    shot("information-comment-written");
    endCleanly();
}

}  // namespace
}  // namespace e2e
