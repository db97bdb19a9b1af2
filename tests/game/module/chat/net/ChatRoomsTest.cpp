// Chat rooms (5131 to 5133) and friends (5134): a room's life, the room
// list, members, and the friend operations with their toasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/net/ChatFriend.h"
#include "game/module/chat/net/ChatReplyFixture.h"
#include "game/module/chat/net/ChatRoom.h"
#include "game/module/chat/net/ChatRoomList.h"
#include "game/module/chat/net/ChatRoomOperate.h"
#include "game/net/core/Protocol.h"

namespace chattest {
namespace {

using game::ChatNetLogic;
using P = game::Protocol;

// Expected strings such as "IRoomList(17)" spell this number out, so a change here must be made
// there as well.
constexpr uint32_t ROOM = 17;

// Builds a complete reply, body included. A refusal is written by hand in the tests as a bare
// header, action then result.
Bytes roomFrame(uint32_t action, uint32_t result, uint32_t room, const std::string& name,
                const std::string& welcome = "", uint32_t data2 = 0) {
    game::ChatRoomReceiveVo answer;
    answer.nData = room;
    answer.nData2 = data2;
    answer.szRoomName = name;
    answer.szSalutatory = welcome;
    return replyOf(action, result, answer);
}

// With the defaults, {1, "A"} is enough for a room nobody has spoken in: talker 0 and no last
// line.
struct Room {
    uint32_t id;
    std::string name;
    uint32_t talker = 0;
    std::string text = "";
};

Bytes roomListFrame(const std::vector<Room>& rooms) {
    game::ChatRoomListReceiveVo list;
    list.sRoomCount = static_cast<uint32_t>(rooms.size());
    // The values are positional and the talker comes before the room id, the reverse of the order
    // in Room.
    for (const Room& r : rooms) list.stRoom.push_back({1, r.talker, r.id, r.name, "TAG", "Ann", r.text});
    // This reply has its result where others have their action, and its room count where others
    // have their result. Two rooms give a header of 0, 2.
    return replyOf(0, list.sRoomCount, list);
}

struct Member {
    uint32_t id;
    uint32_t role;
    std::string name;
};

// Serves two kinds of reply. A list (action 1) passes 0 for member and role and fills members; an
// operation names its target and leaves members empty, as in memberFrame(5, 0, 202, 2), which
// gives member 202 role 2.
Bytes memberFrame(uint32_t action, uint32_t result, uint32_t member, uint32_t role,
                  const std::vector<Member>& members = {}) {
    game::ChatRoomOperateReceiveVo answer;
    answer.idRoom = ROOM;
    answer.idData1 = member;
    answer.nData1 = role;
    for (const Member& m : members) answer.stMember.push_back({m.id, 3, m.role, 0, "", m.name});
    return replyOf(action, result, answer);
}

struct Friend {
    uint32_t id;
    uint32_t relation;
};

Bytes friendFrame(uint32_t action, uint32_t result, uint32_t other, const std::vector<Friend>& friends = {}) {
    // The result is read as a signed 16-bit number, and a positive one yields the header alone. So
    // 6 makes a four-byte frame, while 0xFFFF, which is -1, still gets a full body.
    if (static_cast<int16_t>(result) > 0) return WireBytes().u16(action).u16(result);
    game::ChatFriendReceiveVo answer;
    answer.idData = other;
    for (const Friend& f : friends) answer.stFriend.push_back({f.id, 4, 1, f.relation, 0, "", "Bo"});
    return replyOf(action, result, answer);
}

// Keeps the order of the store, so comparing with a list checks the order of the members as well
// as who is held.
std::vector<uint32_t> memberIds() {
    std::vector<uint32_t> ids;
    for (const auto& m : game::ChatData::getInstance().getRoomPlayerList(ROOM)) ids.push_back(m->idMember);
    return ids;
}

class ChatRoomsTest : public ChatReplyTest {};

// The channel on screen starts as 1 and must become 3, with room 17 as the id in the IChat
// notification. The frame expected at the end is the member query, action 1 of 5133.
TEST_F(ChatRoomsTest, ACreatedRoomIsFiledPutOnScreenAndItsMembersAskedAtOnce) {
    reply(P::CHAT_ROOM, roomFrame(1, 0, ROOM, "Den"));
    // Stops the test if the room was not filed, since the lines below dereference what getRoom
    // returns.
    ASSERT_EQ(chat().roomList().size(), 1u);
    const auto room = chat().getRoom(ROOM);
    EXPECT_EQ(room->szRoomName, "Den");
    EXPECT_EQ(room->idTalker, 0u);
    EXPECT_EQ(room->getWord(), "SystemNo message");
    EXPECT_EQ(chat().currentType, 3u);
    EXPECT_EQ(notes->take(), (Calls{"IChat(3,17)", "hide_create_room"}));
    EXPECT_EQ(toasts(), Calls{"Room created"});
    expectFrames({{P::CHAT_ROOM_OPERAT, WireBytes().u16(1).u16(0).u32(ROOM).u32(0).u32(0).u32(0)}});
}

// The list first files room 17 with talker 70001 and a last line. Joining must clear both, not
// merge them, and must not add a second entry.
TEST_F(ChatRoomsTest, JoiningAHeldRoomOverwritesItsEntryAndKeepsOne) {
    reply(P::CHAT_ROOM_LIST, roomListFrame({{ROOM, "Den", 70001, "old line"}}));
    reply(P::CHAT_ROOM, roomFrame(2, 0, ROOM, "Den", "", 44));
    ASSERT_EQ(chat().roomList().size(), 1u);
    const auto room = chat().getRoom(ROOM);
    EXPECT_EQ(room->idTalker, 0u);
    EXPECT_EQ(room->szTalkerName, "Nobody");
    EXPECT_EQ(room->szText, "");
    EXPECT_EQ(toasts(), Calls{"Room joined"});
    EXPECT_EQ(sent(1), Calls{"5133/1"});
}

// Action 3 answers a set and action 4 a query. Both carry the same text, so only the flag tells
// them apart, and neither files a room.
TEST_F(ChatRoomsTest, AWelcomeTextGoesToTheManagementPageAfterASetOrAQuery) {
    reply(P::CHAT_ROOM, roomFrame(3, 0, ROOM, "", "Be kind"));
    reply(P::CHAT_ROOM, roomFrame(4, 0, ROOM, "", "Be kind"));
    EXPECT_EQ(notes->take(), (Calls{"IChangeWelcome(Be kind,set)", "IChangeWelcome(Be kind,query)"}));
    EXPECT_TRUE(chat().roomList().empty());
}

TEST_F(ChatRoomsTest, RefusedRoomMemberAndFriendRepliesShowTheirErrorAndChangeNothing) {
    chat().needHint = true;
    reply(P::CHAT_ROOM, WireBytes().u16(1).u16(4));
    EXPECT_NE(dialog(), "");
    reply(P::CHAT_ROOM_OPERAT, WireBytes().u16(4).u16(1));
    EXPECT_NE(dialog(), "");
    reply(P::CHAT_FRIEND, friendFrame(2, 6, 9));
    EXPECT_NE(dialog(), "");
    // The second argument repeats the result of the refused frame: 4, 1 and 6 in the order sent.
    EXPECT_TRUE(traced(P::CHAT_ROOM, 4));
    EXPECT_TRUE(traced(P::CHAT_ROOM_OPERAT, 1));
    EXPECT_TRUE(traced(P::CHAT_FRIEND, 6));
    EXPECT_TRUE(chat().roomList().empty());
    EXPECT_EQ(notes->take(), Calls{});
    EXPECT_EQ(sent(), Calls{});
}

TEST_F(ChatRoomsTest, TheRoomListReplacesRoomsMembersAndFriendsWhateverItsResult) {
    reply(P::CHAT_ROOM_LIST, roomListFrame({{1, "A"}, {2, "B"}}));
    // These members belong to room 17, which is not among the listed rooms 1 and 2. They are held
    // all the same, so the next list has something to clear.
    reply(P::CHAT_ROOM_OPERAT, memberFrame(1, 0, 0, 0, {{201, 1, "Ann"}}));
    reply(P::CHAT_FRIEND, friendFrame(1, 0, 0, {{9, 1}}));
    notes->take();
    WireBytes empty;
    // Result 7 with a count of 0: the list is applied in spite of the nonzero result and empties
    // all three stores.
    empty.u16(7).u16(0).u32(0);
    reply(P::CHAT_ROOM_LIST, empty);
    EXPECT_TRUE(chat().roomList().empty());
    EXPECT_TRUE(chat().friendIds().empty());
    EXPECT_TRUE(memberIds().empty());
    EXPECT_EQ(notes->take(), Calls{"IRoom"});

    // Room 3 is sent before room 1 to show that the order of the frame is kept and not sorted by
    // id.
    reply(P::CHAT_ROOM_LIST, roomListFrame({{3, "C"}, {1, "A"}}));
    ASSERT_EQ(chat().roomList().size(), 2u);
    EXPECT_EQ(chat().roomList()[0]->idRoom, 3u);
    EXPECT_EQ(chat().roomList()[1]->szRoomName, "A");
    EXPECT_EQ(chat().roomList()[1]->szInitials, "TAG");
}

// Results 2 and 3 do not refuse a member list, whereas result 1 refuses a kick. Member 202 comes
// twice, first with role 4 and then 2: the entry is updated in place, so the ids stay 201, 202,
// 203.
TEST_F(ChatRoomsTest, AMemberListInThreeFramesIsToldThreeTimesAndNeverDropsMembers) {
    reply(P::CHAT_ROOM_OPERAT, memberFrame(1, 2, 0, 0, {{201, 1, "Ann"}, {202, 4, "Bob"}}));
    reply(P::CHAT_ROOM_OPERAT, memberFrame(1, 2, 0, 0, {{202, 2, "Bob"}}));
    reply(P::CHAT_ROOM_OPERAT, memberFrame(1, 3, 0, 0, {{203, 4, "Cid"}}));
    EXPECT_EQ(notes->take(), (Calls{"IRoomList(17)", "IRoomList(17)", "IRoomList(17)"}));
    EXPECT_EQ(memberIds(), (std::vector<uint32_t>{201, 202, 203}));
    EXPECT_EQ(chat().getMyIdfyInRoom(ROOM, 202), 2u);
}

// Leaving the room drops its entry and puts channel 1 back on screen, but not its member list:
// after the player's own kick 202 and 203 are still held, and after a dismissal all three are.
TEST_F(ChatRoomsTest, KickingAnotherKeepsTheRoomBeingKickedOrDismissedLeavesIt) {
    struct Case {
        const char* name;
        Bytes frame;
        std::vector<uint32_t> members;
        bool roomKept;
        Calls told;
    };
    const std::vector<Case> cases = {
        {"another member kicked", memberFrame(4, 0, 202, 0), {OWN_CITY, 203}, true, {"IRoomList(17)"}},
        {"the player kicked",
         memberFrame(4, 0, OWN_CITY, 0),
         {202, 203},
         false,
         {"IRoomList(17)", "IRoom", "IChat(1,0)"}},
        {"the room dismissed", memberFrame(3, 0, 0, 0), {OWN_CITY, 202, 203}, false, {"IRoom", "IChat(1,0)"}},
        {"a member made manager", memberFrame(5, 0, 202, 2), {OWN_CITY, 202, 203}, true, {"IRoomList(17)"}},
        {"a member silenced", memberFrame(2, 0, 202, 0), {OWN_CITY, 202, 203}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ChatData::resetForTests();
        // Creating the room puts channel 3 on screen, which is what makes the return to channel 1
        // visible below.
        reply(P::CHAT_ROOM, roomFrame(1, 0, ROOM, "Den"));
        reply(P::CHAT_ROOM_OPERAT,
              memberFrame(1, 0, 0, 0, {{OWN_CITY, 1, "Me"}, {202, 4, "Bob"}, {203, 4, "Cid"}}));
        notes->take();
        reply(P::CHAT_ROOM_OPERAT, c.frame);
        EXPECT_EQ(notes->take(), c.told);
        EXPECT_EQ(memberIds(), c.members);
        EXPECT_EQ(chat().getRoom(ROOM) != nullptr, c.roomKept);
        EXPECT_EQ(chat().currentType, c.roomKept ? 3u : 1u);
    }
    // Reads the store left by the last case, so "a member silenced" must stay last: silencing
    // keeps role 4, while the manager case would leave 2.
    EXPECT_EQ(chat().getMyIdfyInRoom(ROOM, 202), 4u);
}

// The notification goes out although there is no entry to change, and the reply must not create
// one for 999.
TEST_F(ChatRoomsTest, ARoleChangeOfAMemberNotHeldChangesNothing) {
    reply(P::CHAT_ROOM_OPERAT, memberFrame(5, 0, 999, 2));
    EXPECT_TRUE(memberIds().empty());
    EXPECT_EQ(notes->take(), Calls{"IRoomList(17)"});
}

// Friend 9 starts with relation 4 and friend 10 with 1, so an accept shows as 9 going from 4 to 1,
// and a refusal or deletion as 9 disappearing.
TEST_F(ChatRoomsTest, FriendRepliesFileTheListAndToastOnlyThePlayersOwnOperation) {
    struct Case {
        const char* name;
        uint32_t action;
        bool own;  // the player's own operation, awaiting its toast
        std::vector<uint32_t> friends;
        uint32_t relationOf9;  // 0: not held
        Calls toasts;
        Calls sent;
    };
    const std::vector<Case> cases = {
        {"the list", 1, false, {9, 10}, 4, {}, {}},
        {"a request asks the list again", 2, true, {9, 10}, 4, {"Requested"}, {"5134/1"}},
        {"an accept", 3, true, {9, 10}, 1, {"Accepted"}, {}},
        {"a refusal", 4, true, {10}, 0, {"Refused"}, {}},
        {"a deletion", 5, true, {10}, 0, {"Deleted"}, {}},
        {"a deletion the player did not ask for", 5, false, {10}, 0, {}, {}},
    };
    size_t frames = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ChatData::resetForTests();
        reply(P::CHAT_FRIEND, friendFrame(1, 0, 0, {{9, 4}, {10, 1}}));
        notes->take();
        // Set by hand instead of through ChatNetLogic, whose senders would add frames of their own
        // to the count below.
        chat().needHint = c.own;
        // No friends are passed, so in the first case an empty list arrives and must leave 9 and
        // 10 in place.
        reply(P::CHAT_FRIEND, friendFrame(c.action, 0, 9));
        EXPECT_EQ(notes->take(), (Calls{"IRoom", "IFreind"}));
        EXPECT_EQ(chat().friendIds(), c.friends);
        const auto held = chat().getFriends(9);
        EXPECT_EQ(held ? held->nRelation : 0u, c.relationOf9);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_FALSE(chat().needHint);
        // The sent frames add up over the cases, so the running total is what sent is given, and
        // the newest frame is the last one.
        frames += c.sent.size();
        if (!c.sent.empty()) {
            EXPECT_EQ(sent(frames).back(), c.sent.back());
        }
    }
    EXPECT_EQ(sent(frames).size(), 1u);
}

// deleteFriends sets needHint, and the refusal with result 6 has to clear it. If it stayed set,
// the pushed removal of player 10 would show "Deleted" for something the player never did.
TEST_F(ChatRoomsTest, AfterARefusedFriendOperationALaterPushedChangeShowsNoToast) {
    reply(P::CHAT_FRIEND, friendFrame(1, 0, 0, {{9, 1}, {10, 1}}));
    ChatNetLogic::deleteFriends(9);
    reply(P::CHAT_FRIEND, friendFrame(5, 6, 9));
    EXPECT_NE(dialog(), "");
    EXPECT_EQ(chat().friendIds(), (std::vector<uint32_t>{9, 10}));
    // The other player ends the friendship with player 10 on their own.
    reply(P::CHAT_FRIEND, friendFrame(5, 0, 10));
    EXPECT_EQ(chat().friendIds(), std::vector<uint32_t>{9});
    EXPECT_EQ(toasts(), Calls{});
}

TEST_F(ChatRoomsTest, AFriendReplyWithANegativeResultIsAcceptedLikeZero) {
    // The two ends of the negative 16-bit range: 0xFFFF is -1 and 0x8000 is -32768.
    for (const uint32_t result : {0xFFFFu, 0x8000u}) {
        SCOPED_TRACE(result);
        game::ChatData::resetForTests();
        chat().needHint = true;
        reply(P::CHAT_FRIEND, friendFrame(1, result, 0, {{9, 1}}));
        EXPECT_EQ(chat().friendIds(), std::vector<uint32_t>{9});
        EXPECT_FALSE(chat().needHint);
        EXPECT_EQ(dialog(), "");
    }
}

// The toast depends on needHint and not on finding the friend, so "Accepted" appears even though
// 77 gets no entry.
TEST_F(ChatRoomsTest, AnAcceptOfAFriendNotHeldSetsNothing) {
    chat().needHint = true;
    reply(P::CHAT_FRIEND, friendFrame(3, 0, 77));
    EXPECT_EQ(chat().getFriends(77), nullptr);
    EXPECT_EQ(toasts(), Calls{"Accepted"});
}

// The senders' frames are rows of the registry-wide operation test (ChatOperationRows.cpp).
TEST_F(ChatRoomsTest, OnlyTheFourFriendChangesAwaitTheirToast) {
    struct Case {
        const char* name;
        // A plain function pointer, so queryFriends, which takes no id, is wrapped in a lambda
        // without captures that ignores the argument.
        void (*send)(uint32_t);
        bool hint;
    };
    const Case cases[] = {
        {"the list", [](uint32_t) { ChatNetLogic::queryFriends(); }, false},
        {"a request", &ChatNetLogic::requestFriends, true},
        {"an accept", &ChatNetLogic::acceptFriends, true},
        {"a refusal", &ChatNetLogic::refuseFriends, true},
        {"a removal", &ChatNetLogic::deleteFriends, true},
    };
    for (const Case& c : cases) {
        // Cleared before each send; otherwise a flag left by one case would hide a sender that
        // fails to set it.
        chat().needHint = false;
        c.send(9);
        EXPECT_EQ(chat().needHint, c.hint) << c.name;
    }
    EXPECT_EQ(sent(5), (Calls{"5134/1", "5134/2", "5134/3", "5134/4", "5134/5"}));
}

}  // namespace
}  // namespace chattest
