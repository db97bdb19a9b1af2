// The chat against the local test peer's chat: lines typed and pushed, the
// alliance history in pages, a room's life from creation to dismissal, and a
// friend request.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/CityData.h"
#include "game/data/datas/ChatData.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/net/ChatReplyFixture.h"
#include "game/net/session/PeerSteps.h"
#include "peer/PeerChat.h"

namespace {

using chattest::Calls;
using game::ChatData;
using game::ChatNetLogic;
using testpeer::PeerChat;

// Each test seeds the peer's chat, logs in, then hands run() a table of steps: a name, an action,
// the notifications the action must cause and an optional check. Requests leave through the static
// ChatNetLogic calls, and the results are read back from the ChatData singleton, so the checks see
// what the client holds and not only what was sent. The steps of one table share that state and
// build on each other, so they can't be reordered or run alone.
constexpr uint32_t ROOM = PeerChat::FIRST_ROOM;

class ChatAgainstThePeerTest : public sessiontest::PeerSteps<chattest::ChatNotifications> {
protected:
    // PeerChat is built on *peer, so the base set-up has to come before it. The stores are reset
    // first because ChatData is a singleton and would otherwise bring lines and rooms from an
    // earlier test into the login.
    void SetUp() override {
        storetest::resetFeatureStores();
        EconomyLoopback::SetUp();
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(chattest::kChatLanguage));
        world = std::make_unique<PeerChat>(*peer);
        notes = std::make_unique<chattest::ChatNotifications>();
    }
    // Takes things down in the reverse order: world was built on *peer, so it goes before the base
    // tear-down. The last reset keeps this test's chat out of whatever test runs next in the same
    // process.
    void TearDown() override {
        notes.reset();
        world.reset();
        EconomyLoopback::TearDown();
        storetest::resetFeatureStores();
    }
    // Keeps the order of the stored list, so a comparison checks the order of the lines as well as
    // their text. Type 1 is the world, 2 the alliance, 3 a room and 4 a friend; the first two are
    // filed under room id 0.
    static std::vector<std::string> texts(uint32_t roomId, uint32_t type) {
        std::vector<std::string> out;
        for (const auto& line : ChatData::getInstance().getListData(roomId, type))
            out.push_back(line->szContents);
        return out;
    }
    // Chat knows the player by the id of the account's first city, both as the sender of a typed
    // line and as a member of a room.
    uint32_t self() const { return peer->options().account.cities.front().cityId; }

    std::unique_ptr<PeerChat> world;
};

TEST_F(ChatAgainstThePeerTest, WorldLinesAreTypedPushedAndPagedFromTheHistory) {
    // Has to be in place before the login, which fetches the first history page by itself: the
    // check below finds the line without any query having been made.
    world->lines[PeerChat::key(0, 1)] = {{70001, "Ann", "", "before", 100}};
    loginAndSettle();
    EXPECT_EQ(texts(0, 1), std::vector<std::string>{"before"});
    run({
        {"a line typed",
         [] { ChatNetLogic::talkWorld(0, "", "hello"); },
         {"IChat(1,0)", "update_chat"},
         [&] {
             EXPECT_EQ(texts(0, 1), (std::vector<std::string>{"before", "hello"}));
             EXPECT_EQ(ChatData::getInstance().getListData(0, 1).back()->nId, self());
         }},
        {"a line of another player pushed",
         [&] {
             // push takes the channel first and the room second, the other way round from key(0,
             // 1) above.
             world->push(1, 0, {70002, "Bob", "TAG", "hi all", 200});
         },
         {"IChat(1,0)", "update_chat"},
         [&] { EXPECT_EQ(ChatData::getInstance().getListData(0, 1).back()->szName, "Bob"); }},
    });
}

TEST_F(ChatAgainstThePeerTest, TheAllianceHistoryComesInPagesOneQueryAtATime) {
    // The alliance id and the twelve lines are set before the login because the first page is
    // checked straight after it.
    peer->options().account.cities.front().allianceId = 7;
    std::vector<PeerChat::Line>& held = world->lines[PeerChat::key(0, 2)];
    for (int i = 1; i <= 12; ++i) held.push_back({70001, "Ann", "", "line " + std::to_string(i), 100u + i});
    loginAndSettle();
    // The first page came with the login: the ten newest, oldest first.
    ASSERT_EQ(texts(0, 2).size(), 10u);
    EXPECT_EQ(texts(0, 2).front(), "line 3");
    EXPECT_EQ(texts(0, 2).back(), "line 12");
    // Twelve lines at ten a page leave two over, so 2 is the page the next step asks for. The
    // value drops to 0 once everything is held.
    EXPECT_EQ(ChatData::getInstance().hasMoreData(0, 2), 2u);
    // If this flag were still up, the alliance query of the next step would be dropped and its
    // notifications would never come.
    EXPECT_FALSE(ChatData::getInstance().sending);
    run({
        {"the second page",
         [] { ChatNetLogic::queryAlliance(2); },
         {"IChat(2,0)", "update_chat"},
         [&] {
             EXPECT_EQ(texts(0, 2).size(), 12u);
             EXPECT_EQ(texts(0, 2).front(), "line 1");
             EXPECT_EQ(ChatData::getInstance().hasMoreData(0, 2), 0u);
         }},
        {"an alliance line typed",
         [] { ChatNetLogic::talkAlliance("for the pack"); },
         {"IChat(2,0)", "update_chat"},
         [&] { EXPECT_EQ(texts(0, 2).back(), "for the pack"); }},
    });
}

TEST_F(ChatAgainstThePeerTest, ARoomIsCreatedFilledTalkedInAndDismissed) {
    // A room with another owner, there so that a later step has something to join by name.
    world->rooms[900] = {"Hall", "", {{70001, PeerChat::OWNER, "Ann"}}};
    loginAndSettle();
    // Drops any toast shown during the login, so that the first takeToasts() returns only what
    // creating the room showed.
    game::HintView::resetForTests();
    run({
        {"a room created",
         [] { ChatNetLogic::createRoom("Den", "Welcome"); },
         {"IChat(3,300)", "hide_create_room", "IRoomList(300)"},
         [&] {
             EXPECT_EQ(ChatData::getInstance().currentType, 3u);
             // The creator becomes the owner of the new room. The expected notifications spell its
             // id as 300, so they hold only while FIRST_ROOM has that value.
             EXPECT_EQ(ChatData::getInstance().getMyIdfyInRoom(ROOM, self()), PeerChat::OWNER);
             EXPECT_EQ(takeToasts(), Calls{"Room created"});
         }},
        {"its welcome text changed",
         [] { ChatNetLogic::setWelcome(ROOM, "Be kind"); },
         {"IChangeWelcome(Be kind,set)"}},
        {"a line in the room",
         [] { ChatNetLogic::talkRoom(0, "", ROOM, "first"); },
         {"IChat(3,300)"},
         [&] { EXPECT_EQ(texts(ROOM, 3), std::vector<std::string>{"first"}); }},
        {"two more members: the list comes in two frames",
         [&] {
             // The members are added directly on the peer, so the client learns of them only
             // through the query. The owner and these two make three, and each of the two frames
             // tells IRoomList once.
             world->rooms[ROOM].members.push_back({202, PeerChat::MEMBER, "Bob"});
             world->rooms[ROOM].members.push_back({203, PeerChat::MEMBER, "Cid"});
             ChatNetLogic::qurtyListMember(ROOM);
         },
         {"IRoomList(300)", "IRoomList(300)"},
         [&] { EXPECT_EQ(ChatData::getInstance().getRoomPlayerList(ROOM).size(), 3u); }},
        {"a member made manager",
         [] { ChatNetLogic::setIdentity(ROOM, 202, 2); },
         {"IRoomList(300)"},
         [&] { EXPECT_EQ(ChatData::getInstance().getMyIdfyInRoom(ROOM, 202), 2u); }},
        {"a member kicked",
         [] { ChatNetLogic::kickRoom(ROOM, 203); },
         {"IRoomList(300)"},
         [&] {
             EXPECT_EQ(ChatData::getInstance().getRoomPlayerList(ROOM).size(), 2u);
             // Checked on the peer as well, to show that the kick reached it and was not just a
             // change in the client's own list.
             EXPECT_EQ(world->rooms[ROOM].members.size(), 2u);
         }},
        {"another room joined by its name",
         [] { ChatNetLogic::joinRoom("Hall"); },
         {"IChat(3,900)", "hide_create_room", "IRoomList(900)"},
         [&] { EXPECT_EQ(takeToasts(), Calls{"Room joined"}); }},
        {"the room list",
         [] { ChatNetLogic::queryRoomList(); },
         {"IRoom"},
         [&] { EXPECT_EQ(ChatData::getInstance().roomList().size(), 2u); }},
        {"the own room dismissed",
         [] { ChatNetLogic::dismissRoom(ROOM); },
         {"IRoom", "IChat(1,0)"},
         [&] {
             // Dismissing the room on screen sends the client back to the world channel, hence
             // IChat(1,0), even though room 900 had been joined too.
             EXPECT_EQ(ChatData::getInstance().getRoom(ROOM), nullptr);
             EXPECT_EQ(ChatData::getInstance().currentType, 1u);
             EXPECT_EQ(world->rooms.count(ROOM), 0u);
         }},
    });
}

TEST_F(ChatAgainstThePeerTest, AFriendRequestIsAnsweredWithItsToastAndTheListAgain) {
    // Player 9 can be asked but is no friend yet, while 10 starts with a request waiting to be
    // accepted. Id 77, used in the last step, is in neither map and so is refused.
    world->players = {{9, "Bo"}};
    world->friends = {{10, {4, 1, "Cy"}}};
    loginAndSettle();
    game::HintView::resetForTests();
    run({
        {"the friend list",
         [] { ChatNetLogic::queryFriends(); },
         {"IRoom", "IFreind"},
         [&] { EXPECT_EQ(ChatData::getInstance().friendIds(), std::vector<uint32_t>{10}); }},
        {"a request, and the list it asks again",
         [] { ChatNetLogic::requestFriends(9); },
         {"IRoom", "IFreind", "IRoom", "IFreind"},
         [&] {
             EXPECT_EQ(takeToasts(), Calls{"Requested"});
             // Relation 2 is a request of the player's own still unanswered; accepting the one
             // from 10 below gives relation 1.
             EXPECT_EQ(ChatData::getInstance().getFriends(9)->nRelation, 2u);
         }},
        {"the other request accepted",
         [] { ChatNetLogic::acceptFriends(10); },
         {"IRoom", "IFreind"},
         [&] {
             EXPECT_EQ(takeToasts(), Calls{"Accepted"});
             EXPECT_EQ(ChatData::getInstance().getFriends(10)->nRelation, 1u);
         }},
        {"a private line to the new friend",
         [] { ChatNetLogic::talkFriend(10, "hey"); },
         {"IChat(4,10)"},
         [&] { EXPECT_EQ(texts(10, 4), std::vector<std::string>{"hey"}); }},
        {"a request of a stranger is refused",
         [] { ChatNetLogic::requestFriends(77); },
         {},
         [&] { EXPECT_NE(errorShown(), "(no error)"); }},
    });
}

}  // namespace
