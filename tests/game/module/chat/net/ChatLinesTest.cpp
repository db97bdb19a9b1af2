// Chat lines (5130): how each action and result is filed and told, history
// answers in runs of frames, the alliance history's guard and the game-master
// switch; the senders' frames are rows of ChatOperationRows.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/net/Chat.h"
#include "game/module/chat/net/ChatReplyFixture.h"
#include "game/net/core/Protocol.h"

namespace chattest {
namespace {

using game::ChatNetLogic;
using P = game::Protocol;

// Feeds hand-built answer frames to the client and checks where ChatData files the line, what the
// stored line carries and which notifications go out. A test describes a line as a Line, whose
// defaults make an ordinary live world line; lineFrame turns it into bytes and reply() delivers
// them. The braces fill Line by position, so its member order matters to the tests. State builds
// up within a test: notes->take() returns what was told since the last take, while sent(n) lists
// all requests so far as protocol/action.
struct Line {
    uint32_t action = 1;
    uint32_t result = 0;
    uint32_t sender = 70001;
    uint32_t time = 40000;
    uint32_t page = 0;
    uint32_t count = 0;
    uint32_t param3 = 0;
    std::string name = "Ann";
    std::string text = "hello";
    uint32_t vip = 2;
};

// The action and result go in the head of the frame and the rest in its body. param3 holds the
// room id for a room line and the other player's id for a private one. The values set here for
// every line, such as portrait 12 and server group 9, are those that the test of the sender's
// marks expects back.
Bytes lineFrame(const Line& l) {
    game::ChatReceiveVo vo;
    vo.nUserTitle = 1;
    vo.nVipLev = l.vip;
    vo.szInitials = "TAG";
    vo.szSenderName = l.name;
    vo.nTime = l.time;
    vo.idData = l.sender;
    vo.nParam1 = l.page;
    vo.nParam2 = l.count;
    vo.nParam3 = l.param3;
    vo.nOldServerGroup = 9;
    vo.sLookFace = 12;
    vo.szText = l.text;
    return replyOf(l.action, l.result, vo);
}

class ChatLinesTest : public ChatReplyTest {};

TEST_F(ChatLinesTest, EachActionAndResultIsFiledInItsChannelAndToldOnce) {
    struct Case {
        const char* name;
        Line line;
        uint32_t roomId;    // the list the line is filed in (with `type`)
        uint32_t type;      // 0: filed nowhere
        uint32_t unread;    // of that list afterwards
        std::string named;  // the name the filed line carries
        Calls told;
    };
    // Result 0 is a live line, 2 a history line filed in silence, 3 the last of a run, which is
    // told, and 13 one told through IChat without update_chat. Result 5 is a refusal and files
    // nothing. For example {3, 0, 5001, 40000, 0, 0, 17} is a live room line: param3 files it in
    // room 17, and sender 5001 is renamed System. Only live lines outside the channel on screen
    // count as unread.
    const std::vector<Case> cases = {
        {"a live world line", {1, 0}, 0, 1, 0, "Ann", {"IChat(1,0)", "update_chat"}},
        {"a live alliance line while the world is on screen",
         {2, 0},
         0,
         2,
         1,
         "Ann",
         {"IChat(2,0)", "update_chat"}},
        {"a live room line from the system sender",
         {3, 0, 5001, 40000, 0, 0, 17},
         17,
         3,
         1,
         "System",
         {"IChat(3,17)"}},
        {"a live private line", {4, 0, 70001, 40000, 0, 0, 9}, 9, 4, 1, "Ann", {"IChat(4,9)"}},
        {"a world history line with more to follow", {5, 2}, 0, 1, 0, "Ann", {}},
        {"the last world history line", {5, 3}, 0, 1, 0, "Ann", {"IChat(1,0)", "update_chat"}},
        {"the last alliance history line",
         {6, 3, 70001, 40000, 1, 30},
         0,
         2,
         0,
         "Ann",
         {"IChat(2,0)", "update_chat"}},
        {"a room history line told to the chat views alone",
         {7, 13, 70001, 40000, 1, 5, 17},
         17,
         3,
         0,
         "Ann",
         {"IChat(3,17)"}},
        {"a history line of result 13 in the world", {5, 13}, 0, 1, 0, "Ann", {"IChat(1,0)"}},
        {"a system notice", {11, 0, 0}, 0, 1, 0, "System", {"IChat(1,0)", "update_chat"}},
        {"a second kind of notice", {12, 0, 0}, 0, 1, 0, "System", {"IChat(1,0)", "update_chat"}},
        {"a game-master answer files nothing", {9, 0}, 0, 0, 0, "", {"IChat(0,0)"}},
        {"a game-master answer of result 13", {10, 13}, 0, 0, 0, "", {"IChat(0,0)"}},
        {"a refused line", {1, 5}, 0, 0, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty store, or the counts of one line per list and the unread
        // numbers would add up from case to case.
        game::ChatData::resetForTests();
        // Puts the world on screen again after the reset; the unread numbers in the table depend
        // on it.
        chat().currentType = 1;
        reply(P::CHAT, lineFrame(c.line));
        // Compares the whole list, so a notification told twice fails as much as a missing one.
        EXPECT_EQ(notes->take(), c.told);
        for (uint32_t type = 1; type <= 4; ++type) {
            // Looks through all four channels, so a line filed in a second one is noticed too.
            // Type 0 matches none of them, and every list must then be empty.
            const auto& list = chat().getListData(c.roomId, type);
            ASSERT_EQ(list.size(), type == c.type ? 1u : 0u) << "channel " << type;
        }
        // Nothing was filed, so there is no front line to look at.
        if (c.type == 0) continue;
        const auto& line = chat().getListData(c.roomId, c.type).front();
        EXPECT_EQ(line->type, c.type);
        EXPECT_EQ(line->roomId, c.roomId);
        EXPECT_EQ(line->szName, c.named);
        EXPECT_EQ(line->nSendTime, 40000u);
        EXPECT_EQ(chat().getUnreadNum(c.type, c.roomId), c.unread);
    }
    // Comes from the last case: a refusal with result 5 is traced but opens no dialog for the
    // player.
    EXPECT_TRUE(traced(P::CHAT, 5));
    EXPECT_EQ(dialog(), "");
}

TEST_F(ChatLinesTest, ALineCarriesItsSendersMarksAndAnAllianceLineTheOwnKingdom) {
    reply(P::CHAT, lineFrame({1, 0, 70001, 40000}));
    const auto world = chat().getListData(0, 1).front();
    EXPECT_EQ(world->nId, 70001u);
    EXPECT_EQ(world->vip, 2u);
    EXPECT_TRUE(world->vipAct);
    EXPECT_EQ(world->lookFace, 12u);
    EXPECT_EQ(world->serverId, 9u);
    EXPECT_EQ(world->szAllinaceFlag, "TAG");
    EXPECT_EQ(world->szContents, "hello");

    // The frame carries server group 9 just like the world line above, but the stored line gets
    // OWN_KINGDOM. The vip value differs as well: 2 gave an active mark, 999999 gives none.
    Line alliance{2, 0};
    alliance.vip = 999999;
    reply(P::CHAT, lineFrame(alliance));
    const auto own = chat().getListData(0, 2).front();
    EXPECT_EQ(own->serverId, OWN_KINGDOM);
    EXPECT_FALSE(own->vipAct);

    // A notice names the system whatever it was sent with, and has no portrait.
    reply(P::CHAT, lineFrame({11, 0, 70001}));
    // The world line of the first reply is still at the front; live lines are added at the end, so
    // the notice is the last one.
    const auto notice = chat().getListData(0, 1).back();
    EXPECT_EQ(notice->nId, 5001u);
    EXPECT_EQ(notice->lookFace, 0u);
    EXPECT_TRUE(notice->vipAct);

    // In the world, the system sender keeps the name it was sent with.
    reply(P::CHAT, lineFrame({1, 0, 5001, 40000, 0, 0, 0, "Herald"}));
    EXPECT_EQ(chat().getListData(0, 1).back()->szName, "Herald");
}

TEST_F(ChatLinesTest, ALineOfTimeZeroCarriesTheServerTimeOfItsArrival) {
    // Only a time of 0 is replaced; the 40000 used in the other tests is stored as sent.
    reply(P::CHAT, lineFrame({1, 0, 70001, 0}));
    EXPECT_EQ(chat().getListData(0, 1).front()->nSendTime, static_cast<uint32_t>(SERVER_SECONDS));
}

TEST_F(ChatLinesTest, AWorldHistoryInThreeFramesStandsLastFirstAndIsToldOnce) {
    reply(P::CHAT, lineFrame({5, 2, 70001, 40000, 0, 0, 0, "Ann", "one"}));
    reply(P::CHAT, lineFrame({5, 2, 70001, 40000, 0, 0, 0, "Ann", "two"}));
    // The first two lines are already filed at this point, but result 2 holds the notification
    // back until the line with result 3 arrives.
    EXPECT_EQ(notes->take(), Calls{});
    reply(P::CHAT, lineFrame({5, 3, 70001, 40000, 0, 0, 0, "Ann", "three"}));
    EXPECT_EQ(notes->take(), (Calls{"IChat(1,0)", "update_chat"}));
    std::vector<std::string> texts;
    for (const auto& line : chat().getListData(0, 1)) texts.push_back(line->szContents);
    // Each history line goes in front of those before it, unlike a live line, which goes to the
    // end. Frames sent newest first therefore leave the oldest at the top.
    EXPECT_EQ(texts, (std::vector<std::string>{"three", "two", "one"}));
}

TEST_F(ChatLinesTest, ALiveWorldLineNeverCountsAsUnread) {
    // With the alliance on screen the world is out of sight, the situation in which an alliance,
    // room or private line would count 1.
    chat().currentType = 2;
    reply(P::CHAT, lineFrame({1, 0}));
    EXPECT_EQ(chat().getUnreadNum(1), 0u);
}

TEST_F(ChatLinesTest, ATextEndsAtItsFirstZeroByteAndACutFrameFilesNothing) {
    // The length of 5 is needed: without it the string would be built only up to the zero byte,
    // and the frame would never contain the xx that has to be cut off.
    reply(P::CHAT, lineFrame({1, 0, 70001, 40000, 0, 0, 0, "Ann", std::string("hi\0xx", 5)}));
    EXPECT_EQ(chat().getListData(0, 1).front()->szContents, "hi");
    Bytes cut = lineFrame({1, 0});
    // One missing byte is enough for the whole frame to be dropped rather than filed with a
    // shortened text.
    cut.pop_back();
    reply(P::CHAT, cut);
    EXPECT_EQ(chat().getListData(0, 1).size(), 1u);
    // Nothing was taken between the two replies, so this covers both: the single pair belongs to
    // the first line, and the cut frame told nothing.
    EXPECT_EQ(notes->take(), (Calls{"IChat(1,0)", "update_chat"}));
}

TEST_F(ChatLinesTest, TheAllianceHistoryGoesOneAtATimeAndARefusalFreesTheNext) {
    ChatNetLogic::queryAlliance(1);
    // Dropped without a frame because page 1 is still awaited, which is why one request is sent
    // and not two.
    ChatNetLogic::queryAlliance(2);
    EXPECT_EQ(sent(1), Calls{"5130/6"});
    EXPECT_TRUE(chat().sending);
    // A refusal of the history query, made of action 6 and result 1 alone. It has to lower the
    // flag although no line comes with it, or no further page could be asked for.
    reply(P::CHAT, WireBytes().u16(6).u16(1));
    EXPECT_FALSE(chat().sending);
    EXPECT_TRUE(traced(P::CHAT, 1));
    EXPECT_EQ(dialog(), "");
    ChatNetLogic::queryAlliance(2);
    EXPECT_EQ(sent(2), (Calls{"5130/6", "5130/6"}));
    // Even a cut answer frees it.
    reply(P::CHAT, WireBytes().u16(6).u16(0));
    EXPECT_FALSE(chat().sending);
    // A page still awaited at logout does not hold back the next account's.
    ChatNetLogic::queryAlliance(1);
    // Without the flag being cleared here, the next query would be dropped and sent(4) would find
    // only three requests: two from before, one awaited at logout and none after it.
    storetest::logout();
    ChatNetLogic::queryAlliance(1);
    EXPECT_EQ(sent(4), (Calls{"5130/6", "5130/6", "5130/6", "5130/6"}));
}

TEST_F(ChatLinesTest, GameMasterRequestsGoOnlyWithTheDebugSwitch) {
    // Set explicitly because the switch is a process-wide static that other code may have changed.
    engine::GameConfig::DEBUG = false;
    EXPECT_FALSE(ChatNetLogic::isGmCommand("!gold 100"));
    ChatNetLogic::gmCMD("!gold 100");
    ChatNetLogic::gmOPT("!reset");
    EXPECT_TRUE(log->contains("game-master command refused"));
    EXPECT_TRUE(log->contains("game-master operation refused"));
    // An ordinary query follows the two refused calls. That it is the first and only frame sent
    // shows that they wrote nothing.
    ChatNetLogic::queryWorld();
    EXPECT_EQ(sent(1), Calls{"5130/5"});

    engine::GameConfig::DEBUG = true;
    EXPECT_TRUE(ChatNetLogic::isGmCommand("!gold 100"));
    // Even with the switch on, a text counts as a command only with its leading exclamation mark.
    EXPECT_FALSE(ChatNetLogic::isGmCommand("gold 100"));
    ChatNetLogic::gmCMD("!gold 100");
    ChatNetLogic::gmOPT("!reset");
    // Switched off again before the check, so that a failure there can't leave it on for later
    // tests.
    engine::GameConfig::DEBUG = false;
    EXPECT_EQ(sent(3), (Calls{"5130/5", "5130/9", "5130/10"}));
}

}  // namespace
}  // namespace chattest
