// The chat store: capped conversations, unread counting with its badge
// notice, the HUD ticker and the message texts, rooms with their members, friends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/datas/ChatData.h"
#include "game/interfaces/IGamesTips.h"
#include "runtime/app/Log.h"

using game::ChatData;
using game::ChatVo;

namespace {

// Counts the badge notices. It joins the manager when made and leaves when destroyed, so the
// manager keeps no pointer to a listener whose test has ended.
class BadgeListener : public game::IGamesTips {
public:
    BadgeListener() { game::InterFaceManager::getInstance().add(this); }
    ~BadgeListener() override { game::InterFaceManager::getInstance().remove(this); }
    void updateGameTips() override { ++calls; }
    int calls = 0;
};

class ChatDataTest : public storetest::StoreTest {
protected:
    // The name of the system sender is found in two steps: the row under SYSTEM_ID gives the key
    // systemName, and the names table turns that key into Herald.
    void SetUp() override {
        StoreTest::SetUp();
        game::ConfigTextCfgVo system;
        system.id = ChatVo::SYSTEM_ID;
        system.text = "systemName";
        store->configText.add(system.id, system);
    }
    // The words for a room where nobody spoke are joined from two entries, so the space at the
    // start of the second one matters: "System" and " says nothing".
    std::string languageXml() const override {
        return "<language><Kingdom>K</Kingdom><tempWord244>System</tempWord244><tempWord46> says nothing"
               "</tempWord46></language>";
    }
    std::string namesXml() const override { return "<names><systemName>Herald</systemName></names>"; }

    // The defaults make a world message from a player. The sender must not be 0, because the store
    // ignores such messages. The name gives the prefix "Ann: ", five characters that the ticker
    // tests count on.
    static std::shared_ptr<ChatVo> message(const std::string& text, uint32_t type = 1, uint32_t roomId = 0,
                                           uint32_t sender = 7) {
        auto vo = std::make_shared<ChatVo>();
        vo->szName = "Ann";
        vo->szContents = text;
        vo->type = type;
        vo->roomId = roomId;
        vo->nId = sender;
        return vo;
    }
    // Sets the send time, which orders the ticker, and returns the same object so that calls can
    // be nested.
    static std::shared_ptr<ChatVo> at(uint32_t seconds, std::shared_ptr<ChatVo> vo) {
        vo->nSendTime = seconds;
        return vo;
    }
    // Joins the texts in list order, so one comparison checks both which messages are held and
    // their order.
    static std::string texts(uint32_t roomId, uint32_t type) {
        std::string out;
        for (const auto& vo : chat().getListData(roomId, type)) out += vo->szContents;
        return out;
    }
    static ChatData& chat() { return ChatData::getInstance(); }
};

TEST_F(ChatDataTest, ListsKeepTheNewest24AndHistoryForAFullListIsDropped) {
    // The 25 messages run from a to y. The list holds 24, so a is pushed out and b to y remain.
    for (int i = 0; i < 25; ++i) chat().update(message(std::string(1, char('a' + i))), true);
    // This is a reference into the store, so the checks after the next update see the list as it
    // is then.
    const auto& world = chat().getListData(0, 1);
    ASSERT_EQ(world.size(), ChatData::MAX);
    EXPECT_EQ(world.front()->szContents, "b") << "the oldest went";
    EXPECT_EQ(world.back()->szContents, "y");

    // The false marks history, here page 3 with a total of 90. The message is not inserted into
    // the full list, but its page is recorded, so the next page to ask for is 3 + 1 = 4 while 24
    // of 90 are held.
    chat().update(message("old"), false, 3, 90);
    EXPECT_EQ(world.size(), ChatData::MAX);
    EXPECT_EQ(world.front()->szContents, "b");
    EXPECT_EQ(chat().hasMoreData(0, 1), 4u) << "the dropped page still counts";

    // Each history message goes in front of what is held, so h1 followed by h2 reads h2h1.
    chat().update(message("h1", 2), false, 1, 40);
    chat().update(message("h2", 2), false, 2);
    EXPECT_EQ(texts(0, 2), "h2h1") << "history goes first";
    EXPECT_FALSE(chat().hasNoData(0, 2));
    EXPECT_TRUE(chat().hasNoData(0, 3));
    // Marks the conversation as having no more data without touching its messages.
    chat().changeNoData(0, 2);
    EXPECT_TRUE(chat().hasNoData(0, 2));
    EXPECT_EQ(texts(0, 2), "h2h1");
}

TEST_F(ChatDataTest, OnlyLiveMessagesOfAnotherChannelThanTheWorldAndTheShownOneCountAsUnread) {
    BadgeListener badges;
    // Channel 3 is the one on screen, which is why the live message sent there below is stored but
    // not counted.
    chat().currentType = 3;
    chat().update(message("w"), true);           // world
    chat().update(message("a", 2), false);       // history
    chat().update(message("r", 3, 17), true);    // the channel on screen
    chat().update(message("p", 4, 9), true);     // counts
    chat().update(message("p2", 4, 9), true);    // counts
    // The message from sender 0 is not stored either: channel 2 holds just "a" afterwards.
    chat().update(message("x", 2, 0, 0), true);  // sender 0: ignored
    // The argument order differs between calls: unread counts take the channel first and then the
    // room, while the list look-ups take the room first.
    EXPECT_EQ(chat().getUnreadNum(1), 0u);
    EXPECT_EQ(chat().getUnreadNum(2), 0u);
    EXPECT_EQ(chat().getUnreadNum(3, 17), 0u);
    EXPECT_EQ(chat().getUnreadNum(4, 9), 2u);
    EXPECT_EQ(badges.calls, 2) << "once per counted message";
    EXPECT_EQ(texts(0, 2), "a");
    EXPECT_EQ(texts(9, 4), "pp2");
    EXPECT_EQ(texts(17, 3), "r");

    // The arguments are channel, new count and room, so this clears channel 4 of room 9.
    chat().setUnreadNum(4, 0, 9);
    EXPECT_EQ(chat().getUnreadNum(4, 9), 0u);
}

TEST_F(ChatDataTest, MoreHistoryWhileFewerMessagesAreHeldThanTheTotal) {
    // Asking about a conversation that has no messages gives zeros and an empty list, so callers
    // need not check that it exists.
    EXPECT_EQ(chat().hasMoreData(0, 2), 0u) << "no total yet";
    EXPECT_TRUE(chat().hasNoData(0, 2));
    EXPECT_EQ(chat().getUnreadNum(2), 0u);
    EXPECT_TRUE(chat().getListData(0, 2).empty());

    // One of two messages is held after page 0, so the answer is page 1. The next update gives no
    // total, and the 2 stated here still applies: with both held the answer is 0.
    chat().update(message("a", 2), false, 0, 2);
    EXPECT_EQ(chat().hasMoreData(0, 2), 1u);
    chat().update(message("b", 2), false, 1);
    EXPECT_EQ(chat().hasMoreData(0, 2), 0u) << "all held";
}

TEST_F(ChatDataTest, TheTickerShowsTheTwoNewestOfWorldAndAllianceTheOlderFirst) {
    EXPECT_EQ(chat().getNearWords(), "");

    // The colour shows the channel: white for the world, green for the alliance and red for a
    // system line.
    chat().update(at(10, message("w10")), true);
    EXPECT_EQ(chat().getNearWords(), "<font color='#ffffff'>Ann: w10</font>");

    // With messages at 10, 20 and 30 the two newest are both from the alliance, so the world line
    // drops out. The two places are not shared out by channel.
    chat().update(at(20, message("a20", 2)), true);
    chat().update(at(30, message("a30", 2)), true);
    EXPECT_EQ(chat().getNearWords(),
              "<font color='#00ff00'>Ann: a20</font>\n<font color='#00ff00'>Ann: a30</font>");

    // A system line that is newest stands alone, uncut.
    auto system = at(40, message(std::string(40, 's'), 1, 0, ChatVo::SYSTEM_ID));
    // The player line from 30 would be second newest, yet it is left out, and the 40 letters pass
    // the usual limit of 30 without being cut.
    chat().update(system, true);
    EXPECT_EQ(chat().getNearWords(),
              "<font color='#ff0000'><i>Herald: " + std::string(40, 's') + "</i></font>");
}

TEST_F(ChatDataTest, TickerLinesAreCutOnTheirTextAndPlayerTextIsEscaped) {
    // Thirty characters of text fit; the cut counts characters, not bytes.
    const std::string fits = std::string(25, 'x');  // "Ann: " + 25 = 30
    const std::string over = std::string(26, 'x');  // 31
    // The text built from this has 26 characters in 78 bytes. The cut must keep 25 of them, or 75
    // bytes; a limit counted in bytes would end the line far earlier and could split a character.
    const std::string han = "\xE5\xAD\x97";         // one three-byte character
    std::string wide;
    for (int i = 0; i < 26; ++i) wide += han;
    // The limit covers the prefix too: "Herald: " takes 8 characters, so 22 letters fit and 23 are
    // cut. It applies before escaping: "Ann: " plus the 17 characters of the tagged text make 22,
    // which stay whole although the escaped form has 48.
    struct Case {
        std::shared_ptr<ChatVo> vo;
        std::string expected;
    } cases[] = {
        {message(fits), "<font color='#ffffff'>Ann: " + fits + "</font>"},
        {message(over), "<font color='#ffffff'>Ann: " + fits + "...</font>"},
        {message(wide), "<font color='#ffffff'>Ann: " + wide.substr(0, 25 * 3) + "...</font>"},
        {message("<b>hi</b> & 'bye'", 2),
         "<font color='#00ff00'>Ann: &lt;b&gt;hi&lt;/b&gt; &amp; &apos;bye&apos;</font>"},
        {message(std::string(22, 's'), 1, 0, ChatVo::SYSTEM_ID),
         "<font color='#ff0000'><i>Herald: " + std::string(22, 's') + "</i></font>"},
        {message(std::string(23, 's'), 1, 0, ChatVo::SYSTEM_ID),
         "<font color='#ff0000'><i>Herald: " + std::string(22, 's') + "...</i></font>"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.vo->getOutWord(), c.expected) << c.vo->szContents;

    // The alliance flag and the name also come from players and are escaped like the text. The two
    // forms differ in layout: the ticker puts all on one line in one colour, while the chat window
    // colours the VIP mark and starts the message on a new line.
    auto tagged = message("hello");
    tagged->szAllinaceFlag = "<T>";
    tagged->szName = "Bo\"b";
    tagged->vip = 3;
    tagged->vipAct = true;
    EXPECT_EQ(tagged->getOutWord(), "<font color='#ffffff'>[&lt;T&gt;][VIP.3]Bo&quot;b: hello</font>");
    EXPECT_EQ(tagged->getWord(), "[&lt;T&gt;]<font color='#f00000'>[VIP.3]</font>Bo&quot;b\nhello");
    // Passing true turns off the cut, so all 26 letters remain.
    EXPECT_EQ(message(over)->getOutWord(true), "<font color='#ffffff'>Ann: " + over + "</font>");
}

TEST_F(ChatDataTest, APlayerOfAnotherKingdomIsNamedWithIt) {
    game::CityData::player = std::make_shared<game::PlayerVo>();
    // The player's own kingdom is 2. A sender from server 2, or with server 0, is shown by name
    // alone; server 5 puts {K5} in front, with the K taken from the language table.
    game::CityData::player->oldServerGroup = 2;
    auto vo = message("hi");
    for (auto [serverId, expected] :
         {std::pair<uint32_t, const char*>{0, "Ann"}, {2, "Ann"}, {5, "{K5}Ann"}}) {
        // The same message is reused, so the name has to be worked out from the current server id
        // at each call.
        vo->serverId = serverId;
        EXPECT_EQ(vo->fullName(), expected) << serverId;
    }
}

TEST_F(ChatDataTest, RoomsKeepTheirJoinIdAndMembersOutliveADismissal) {
    auto room = std::make_shared<game::ChatRoomListVo>();
    room->idRoom = 17;
    room->szRoomName = "Hall";
    // The second record for this room leaves joinId unset. The store has to carry the 99 over
    // while it takes the new name and last message.
    room->joinId = 99;
    chat().updateRoom(room);
    EXPECT_EQ(room->getWord(), "System says nothing") << "nobody spoke yet";

    auto news = std::make_shared<game::ChatRoomListVo>();
    news->idRoom = 17;
    news->idTalker = 3;
    news->szTalkerName = "Cy";
    news->szInitials = "AB";
    news->szText = "yo";
    news->szRoomName = "Hall 2";
    chat().updateRoom(news);
    ASSERT_EQ(chat().roomList().size(), 1u);
    EXPECT_EQ(chat().getRoom(17)->joinId, 99u);
    EXPECT_EQ(chat().getRoom(17)->getWord(), "[AB]Cy\nyo");
    // Joined rooms are matched by their current name, so the old name stops matching once the room
    // is renamed.
    EXPECT_TRUE(chat().isJoin("Hall 2"));
    EXPECT_FALSE(chat().isJoin("Hall"));

    game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
    // City id 5 marks which member is the player: asking for the role without an id looks up
    // member 5 and finds 1.
    game::CityData::cityDataFull->cityId = 5;
    for (auto [id, role] : {std::pair<uint32_t, uint32_t>{5, 1}, {6, 4}, {7, 4}}) {
        auto member = std::make_shared<game::ChatRoomOperateVo>();
        member->idMember = id;
        member->sIdentify = role;
        chat().updateRoomPlayer(member, 17);
    }
    EXPECT_EQ(chat().getMyIdfyInRoom(17), 1u);
    // The second argument filters by role, and members 6 and 7 have role 4.
    EXPECT_EQ(chat().getRoomPlayerList(17, 4).size(), 2u);
    // Member 6 changes role and 7 is removed, after which 7 reads as role 0. Kicking 70, who is
    // not in the room, changes nothing, so 5 and 6 are left.
    chat().identityRoomPlayer(17, 6, 2);
    chat().kickRoomPlayer(17, 7);
    chat().kickRoomPlayer(17, 70);
    EXPECT_EQ(chat().getMyIdfyInRoom(17, 6), 2u);
    EXPECT_EQ(chat().getMyIdfyInRoom(17, 7), 0u);
    EXPECT_EQ(chat().getRoomPlayerList(17).size(), 2u);

    // Members are stored under the room id, apart from the room list, so dismissing a room leaves
    // them; clearRoom is what drops them. Dismissing room 18, which is not listed, has no effect.
    chat().dismiss(17);
    chat().dismiss(18);
    EXPECT_EQ(chat().getRoom(17), nullptr);
    EXPECT_EQ(chat().getRoomPlayerList(17).size(), 2u) << "the members stay";

    auto friendVo = std::make_shared<game::ChatFriendVo>();
    friendVo->idFriend = 4;
    chat().updateFriends(friendVo);
    chat().clearRoom();
    EXPECT_TRUE(chat().getRoomPlayerList(17).empty());
    EXPECT_TRUE(chat().friendIds().empty()) << "the friends go too";
}

TEST_F(ChatDataTest, FriendsByRelationInListOrder) {
    // The relation is what the list call below filters on: 1 holds for friends 1 and 3 at first,
    // and for 2 after its record is replaced.
    for (auto [id, relation] : {std::pair<uint32_t, uint32_t>{1, 1}, {2, 4}, {3, 1}, {4, 2}}) {
        auto vo = std::make_shared<game::ChatFriendVo>();
        vo->idFriend = id;
        vo->nRelation = relation;
        chat().updateFriends(vo);
    }
    auto accepted = std::make_shared<game::ChatFriendVo>();
    accepted->idFriend = 2;
    accepted->nRelation = 1;
    accepted->szName = "Di";
    accepted->szInitials = "X";
    // The new record takes the place of the old one, so the filtered list reads 1, 2, 3 and not 1,
    // 3, 2.
    chat().updateFriends(accepted);
    EXPECT_EQ(chat().friendIds(), (std::vector<uint32_t>{1, 2, 3, 4})) << "a replaced friend keeps its place";
    std::vector<uint32_t> friends;
    for (const auto& vo : chat().getFriendsListData(1)) friends.push_back(vo->idFriend);
    EXPECT_EQ(friends, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(chat().getFriends(2)->getFullName(), "[X]Di");
    chat().delFriends(3);
    chat().delFriends(30);
    EXPECT_EQ(chat().friendIds(), (std::vector<uint32_t>{1, 2, 4}));
    EXPECT_EQ(chat().getFriends(3), nullptr);
}

// A server can send lines to new rooms and players, rooms and members without end: each store
// takes what its limit allows, refuses the rest with one line, and keeps what it holds.
TEST_F(ChatDataTest, FloodsOfNewConversationsRoomsMembersAndFriendsStopAtTheirLimits) {
    // Describes one store under test: `add` offers entry n, `held` counts what was kept, and
    // `store` is also the start of the log line expected when it is full.
    struct Flood {
        const char* store;
        size_t limit;
        std::function<void(uint32_t n)> add;
        std::function<size_t()> held;
    };
    const std::vector<Flood> floods = {
        {"chat conversations", ChatData::MAX_CONVERSATIONS,
         [](uint32_t n) { chat().update(message("hello", 3, 1000 + n), true); },
         [] {
             // Conversations are counted from outside by asking for each room the flood used and
             // adding one for each list that is not empty. The range matches the 2 * limit rooms
             // offered.
             size_t rooms = 0;
             for (uint32_t n = 0; n < 2 * ChatData::MAX_CONVERSATIONS; ++n)
                 rooms += !chat().getListData(1000 + n, 3).empty();
             return rooms;
         }},
        {"chat rooms", ChatData::MAX_ROOMS,
         [](uint32_t n) {
             auto room = std::make_shared<game::ChatRoomListVo>();
             room->idRoom = 5000 + n;
             chat().updateRoom(room);
         },
         [] { return chat().roomList().size(); }},
        {"chat room 17 members", ChatData::MAX_ROOM_MEMBERS,
         [](uint32_t n) {
             auto member = std::make_shared<game::ChatRoomOperateVo>();
             member->idMember = 100 + n;
             chat().updateRoomPlayer(member, 17);
         },
         [] { return chat().getRoomPlayerList(17).size(); }},
        {"chat friends", ChatData::MAX_FRIENDS,
         [](uint32_t n) {
             auto vo = std::make_shared<game::ChatFriendVo>();
             vo->idFriend = 100 + n;
             chat().updateFriends(vo);
         },
         [] { return chat().friendIds().size(); }},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.store);
        // The floods share one chat store, so it is emptied before each; the log capture is also
        // made anew, so its count covers this flood alone.
        chat().dataDispose();
        rt::LogCapture log;
        // Entries 0 to limit - 1 fill the store and as many again are refused, so a line for each
        // refusal would show up as a count equal to the limit.
        for (uint32_t n = 0; n < 2 * flood.limit; ++n) flood.add(n);
        EXPECT_EQ(flood.held(), flood.limit);
        EXPECT_EQ(log.count(std::string("[ERROR] ") + flood.store + ": full at"), 1u);
    }
    // What a full store holds still takes its lines.
    chat().dataDispose();
    // Goes 10 past the limit, so the store is full for certain. Room 1000 came first and was
    // taken, and a further message to it must still arrive.
    for (uint32_t n = 0; n < ChatData::MAX_CONVERSATIONS + 10; ++n)
        chat().update(message("a", 3, 1000 + n), true);
    chat().update(message("again", 3, 1000), true);
    EXPECT_EQ(texts(1000, 3), "aagain");
}

// Each room's members have their own limit, and the rooms whose members are held theirs, apart
// from the room list's: members offered to a full room and an open one in turn cost one line.
TEST_F(ChatDataTest, EachRoomsMembersAndTheMemberListsHaveLimitsOfTheirOwn) {
    auto member = [](uint32_t id, uint32_t roomId) {
        auto vo = std::make_shared<game::ChatRoomOperateVo>();
        vo->idMember = id;
        chat().updateRoomPlayer(vo, roomId);
    };
    rt::LogCapture log;
    for (uint32_t n = 0; n < ChatData::MAX_ROOM_MEMBERS; ++n) member(100 + n, 17);
    // Refused and accepted members alternate, so a warning that is armed again by a success in
    // another room would be written up to 1000 times. The 1000 sent to room 18 must stay within
    // MAX_ROOM_MEMBERS, or that room would add a line of its own.
    for (uint32_t n = 0; n < 1000; ++n) {
        member(5000 + n, 17);  // refused: room 17 is full
        member(5000 + n, 18);  // room 18 has room
    }
    EXPECT_EQ(chat().getRoomPlayerList(17).size(), ChatData::MAX_ROOM_MEMBERS);
    EXPECT_EQ(chat().getRoomPlayerList(18).size(), 1000u);
    EXPECT_EQ(log.count("[ERROR] chat room 17 members: full at"), 1u);
    // Counting the bare words as well shows that no other store reported being full.
    EXPECT_EQ(log.count("full at"), 1u);

    // Members of ever-new rooms fill the member lists' limit, while rooms listed still fit their own.
    chat().dataDispose();
    // The line written for room 17 is dropped, so the counts below concern the second half alone.
    log.clear();
    for (uint32_t n = 0; n < 2 * ChatData::MAX_ROOMS; ++n) {
        // Member lists and listed rooms use separate ids, 9000 and up against 5000 and up, so each
        // round offers one new entry to both stores. Each must reach its own limit and write its
        // own line, two in total.
        member(1, 9000 + n);
        auto room = std::make_shared<game::ChatRoomListVo>();
        room->idRoom = 5000 + n;
        chat().updateRoom(room);
    }
    EXPECT_EQ(chat().roomList().size(), ChatData::MAX_ROOMS);
    EXPECT_EQ(log.count("[ERROR] chat room member lists: full at"), 1u);
    EXPECT_EQ(log.count("[ERROR] chat rooms: full at"), 1u);
    EXPECT_EQ(log.lines().size(), 2u);
    // A look at a room unknown makes no member list.
    EXPECT_TRUE(chat().getRoomPlayerList(77).empty());
}

TEST_F(ChatDataTest, LogoutEmptiesEverythingOfTheAccountButKeepsTheShownChannel) {
    // A live message to a channel that is not shown leaves both a conversation and an unread count
    // for the logout to clear.
    chat().update(message("p", 4, 9), true);
    auto room = std::make_shared<game::ChatRoomListVo>();
    room->idRoom = 1;
    chat().updateRoom(room);
    chat().sending = true;
    chat().needHint = true;
    // Set to a value of the test's own, so finding 2 after the logout shows that the channel was
    // left alone.
    chat().currentType = 2;
    storetest::logout();
    EXPECT_TRUE(chat().getListData(0, 1).empty());
    EXPECT_TRUE(chat().hasNoData(9, 4));
    EXPECT_EQ(chat().getUnreadNum(4, 9), 0u);
    EXPECT_TRUE(chat().roomList().empty());
    EXPECT_FALSE(chat().sending);
    EXPECT_FALSE(chat().needHint);
    EXPECT_EQ(chat().currentType, 2u);
}

}  // namespace
