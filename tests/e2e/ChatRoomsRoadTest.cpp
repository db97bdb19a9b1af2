// The chat's rooms and friends in the headless client against the sample
// world of the local test peer, driven as a finger would, by the names of
// the controls: the chat opens from the HUD and its side page slides in; a
// room is created and another joined through the room form; the player's
// own room is managed (a muted member kicked, the welcome set) and
// dismissed; a player found by name is asked as a friend, and a request
// received is accepted.
// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "SampleWorldRoad.h"
#include "peer/PeerChatRooms.h"

namespace e2e {
namespace {

using testpeer::PeerChat;
using testpeer::PeerChatRooms;

constexpr uint32_t BOB = 70002, CID = 70003, ANDERS = 70005;
constexpr uint32_t ASKED = 2, FRIEND = 1;
// The client's screen height (the road's default window, 1136 x 640).
constexpr double HEIGHT = 640;

class ChatRoomsRoadTest : public SampleWorldRoadTest {
protected:
    PeerChat& chat() { return world->chat; }
    uint32_t self() const { return peer->options().account.cities.front().cityId; }
    bool memberOf(uint32_t room, uint32_t player) {
        const auto found = chat().rooms.find(room);
        if (found == chat().rooms.end()) return false;
        const auto& members = found->second.members;
        return std::any_of(members.begin(), members.end(),
                           [player](const PeerChat::Member& m) { return m.id == player; });
    }
    // The id of the room of that name, 0 when the server holds none.
    uint32_t roomNamed(const std::string& name) {
        for (const auto& [id, room] : chat().rooms)
            if (room.name == name) return id;
        return 0;
    }
    void settleFrames(int frames = 3) {
        for (int f = 0; f < frames; ++f) ASSERT_TRUE(settle());
    }
    // Shown whole and reachable: a row half under the screen's edge takes no tap.
    bool wholeOnScreen(const std::string& name) {
        const auto bounds = boundsOf(name);
        return bounds && bounds->y >= 0 && bounds->y + bounds->height <= HEIGHT &&
               pressable(name).value_or(false);
    }
    // The row of that name, its list pushed up (a finger's drag at `x`) until
    // it shows: a list has rows only for what its page shows, so a row far
    // below comes to be only as the list is pushed up.
    void pressRow(const std::string& row, int x) {
        settleFrames(8);
        for (int drags = 0; drags < 6 && !wholeOnScreen(row); ++drags) {
            ASSERT_TRUE(command("drag " + std::to_string(x) + " 560 " + std::to_string(x) + " 300"));
            settleFrames(5);
        }
        ASSERT_TRUE(pressWhenShown(row)) << row;
        settleFrames();
    }
    // The side button, and once the page has slid in, the row of that name.
    void fromTheSidePage(const std::string& row) {
        ASSERT_TRUE(pressWhenShown("chatSideButton"));
        ASSERT_NO_FATAL_FAILURE(pressRow(row, 700));
    }
    void typeInto(const std::string& input, const std::string& text) {
        ASSERT_TRUE(pressWhenShown(input));
        ASSERT_TRUE(command("type " + text));
    }
};

TEST_F(ChatRoomsRoadTest, RoomsAreCreatedJoinedManagedAndDismissedAndFriendsAskedAndAccepted) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    ASSERT_TRUE(pressWhenShown("button_chat"));
    ASSERT_TRUE(shownSoon("chatInput"));

    // The side page: friends, invitations and rooms.
    ASSERT_TRUE(pressWhenShown("chatSideButton"));
    ASSERT_TRUE(shownSoon("chatRoom" + std::to_string(PeerChatRooms::KEEP))) << "the player's rooms";
    settleFrames(8);
    shot("chat-side-page");

    // A room created through the form: the panel then shows it, with the owner's manage button.
    ASSERT_TRUE(pressWhenShown("chatEntry_createRoom"));
    typeInto("roomNameInput", "Den");
    typeInto("roomWelcomeInput", "Welcome_all");
    shot("chat-room-create");
    ASSERT_TRUE(pressWhenShown("roomConfirm"));
    ASSERT_TRUE(served([&] { return roomNamed("Den") != 0; }));
    EXPECT_GE(roomNamed("Den"), PeerChat::FIRST_ROOM) << "a room of its own id";
    EXPECT_EQ(chat().rooms[PeerChatRooms::HARBOUR].name, "Harbour") << "the sample's room is kept";
    ASSERT_TRUE(shownSoon("chatManage")) << "the new room on screen, its owner's button";
    ASSERT_TRUE(shownSoon("chatInput")) << "the form gave way to the room";

    // A room joined by its name.
    ASSERT_NO_FATAL_FAILURE(fromTheSidePage("chatEntry_jionRoom"));
    typeInto("roomNameInput", "Lantern");
    ASSERT_TRUE(pressWhenShown("roomConfirm"));
    ASSERT_TRUE(served([&] { return memberOf(PeerChatRooms::LANTERN, self()); }));
    ASSERT_TRUE(shownSoon("chatInput"));

    // The player's own room: its muted member kicked from the management page.
    ASSERT_NO_FATAL_FAILURE(fromTheSidePage("chatRoom" + std::to_string(PeerChatRooms::KEEP)));
    ASSERT_TRUE(pressWhenShown("chatManage"));
    ASSERT_TRUE(pressWhenShown("manageGroup5"));
    shot("chat-manage-members");
    ASSERT_NO_FATAL_FAILURE(pressRow("chatMember" + std::to_string(ANDERS), 585));
    shot("chat-member-popup");
    ASSERT_TRUE(pressWhenShown("chat.kict"));
    ASSERT_TRUE(served([&] { return !memberOf(PeerChatRooms::KEEP, ANDERS); }));

    // The welcome: asked when the sub-page opens, saved when the input loses the focus.
    settleFrames(8);
    ASSERT_TRUE(pressWhenShown("chat.manage"));
    settleFrames();
    ASSERT_TRUE(pressWhenShown("manageWelcome"));
    settleFrames();
    shot("chat-manage-welcome");
    typeInto("manageWelcomeInput", "_now");
    ASSERT_TRUE(pressWhenShown("backButton")) << "leaves the input and the sub-page";
    ASSERT_TRUE(
        served([&] { return chat().rooms[PeerChatRooms::KEEP].welcome.find("_now") != std::string::npos; }));

    // Dismissed: asked first, and the panel goes back to world chat.
    ASSERT_TRUE(pressWhenShown("manageDismiss"));
    ASSERT_TRUE(pressWhenShown("alertOk"));
    ASSERT_TRUE(served([&] { return chat().rooms.count(PeerChatRooms::KEEP) == 0; }));
    ASSERT_TRUE(shownSoon("chatInput"));

    // A player found by name and asked to be a friend.
    ASSERT_NO_FATAL_FAILURE(fromTheSidePage("chatEntry_invited"));
    typeInto("friendSearchInput", "Bob");
    ASSERT_TRUE(pressWhenShown("friendSearchButton"));
    ASSERT_TRUE(pressWhenShown("inviteFriend")) << "Bob found";
    shot("chat-friend-search");
    ASSERT_TRUE(served([&] { return chat().friends.count(BOB) && chat().friends[BOB].relation == ASKED; }));

    // A request received, accepted on the requests page.
    ASSERT_NO_FATAL_FAILURE(fromTheSidePage("chatEntry_waitting"));
    ASSERT_TRUE(pressWhenShown("acceptFriend")) << "Cid's request";
    ASSERT_TRUE(served([&] { return chat().friends[CID].relation == FRIEND; }));
    endCleanly();
}

}  // namespace
}  // namespace e2e
