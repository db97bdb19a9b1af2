// The send button's rules in their order, as a table: the world channel's
// city-hall gate, blanks, the game-master "!" (only with the debug switch),
// the mask, each channel's own cool-down, then the channel's condition;
// what goes out (5130 action and text) and whether the text stays.
#include <gtest/gtest.h>

#include <optional>
#include "ChatViewFixture.h"

#include "engine/core/GameConfig.h"
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/module/chat/view/ChatSendRules.h"

namespace {

using namespace chatviewtest;
using game::ChatSendRules;
using Outcome = ChatSendRules::Outcome;

// A row of the table is one press of the send button: the channel and text, the state of the
// player, and the messages, outcome and toast expected. The defaults describe a player whom no
// rule stops, so a row names only what differs. Rows are filled by position: one that sets a late
// field must spell out those before it, and a new field belongs at the end.
struct Case {
    const char* name;
    ChatSendRules::Channel channel;
    std::string text;
    std::vector<Written> out;
    Outcome outcome;
    std::string toast = "";
    uint32_t cityHall = 3;
    bool debug = false;
    bool alliance = true;
    // A line of this channel went just before.
    std::optional<ChatSendRules::Channel> before = std::nullopt;
};

class ChatSendRulesTest : public ChatViewFixture {};

TEST_F(ChatSendRulesTest, EachRuleInItsOrder) {
    // A channel is its type, then the room id, then the friend id; noRoom and nobody lack the id
    // their type needs.
    const ChatSendRules::Channel world{1}, alliance{2}, room{3, 17}, noRoom{3, 0}, fellow{4, 0, 9}, nobody{4};
    // Row order does not matter, as the loop resets the state for each. In the masked row "  a
    // BAD;x=y  " loses its outer blanks, BAD becomes one star, and ; and = drop out, giving "a
    // *xy". " !add" goes out as action 1 and not 9, because the mark is looked for before
    // trimming.
    const Case cases[] = {
        {"a world line", world, "Hello", {{1, "Hello"}}, Outcome::Cleared},
        {"below the city-hall level", world, "Hello", {}, Outcome::Refused, "tempWord397", 2},
        {"a command below the level", world, "!god", {}, Outcome::Refused, "tempWord397", 2, true},
        {"the gate is the world's alone", alliance, "Hi", {{2, "Hi"}}, Outcome::Cleared, "", 1},
        {"blanks", world, "   ", {}, Outcome::Nothing},
        {"a command with the debug switch", room, "!add 5", {{9, "!add 5"}}, Outcome::Cleared, "", 3, true},
        {"a command without it is a line", world, "!add 5", {{1, "!add 5"}}, Outcome::Cleared},
        {"a blank before the mark", world, " !add", {{1, "!add"}}, Outcome::Cleared, "", 3, true},
        {"masked and trimmed", world, "  a BAD;x=y  ", {{1, "a *xy"}}, Outcome::Cleared},
        {"a second world line within 10 s",
         world,
         "again",
         {},
         Outcome::Refused,
         "chat.error1",
         3,
         false,
         true,
         world},
        {"cool-downs are separate",
         alliance,
         "again",
         {{2, "again"}},
         Outcome::Cleared,
         "",
         3,
         false,
         true,
         world},
        {"the alliance channel without an alliance",
         alliance,
         "Hi",
         {},
         Outcome::Cleared,
         "",
         3,
         false,
         false},
        {"a room", room, "Hi", {{3, "Hi"}}, Outcome::Cleared},
        {"a room without an id", noRoom, "Hi", {}, Outcome::Cleared},
        {"a private chat", fellow, "Hi", {{4, "Hi"}}, Outcome::Cleared},
        {"a private chat without a friend", nobody, "Hi", {}, Outcome::Cleared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nettest::LoopbackGameConnection server;
        // Clock, cool-downs and toasts outlive a case, so they start anew here; otherwise one
        // row's send would block the next.
        rt::Clock::resetForTests(0);
        game::CoolDownUtil::getIntance().resetForTests();
        game::CoolDownLogic::getInstance().initialize();
        game::HintView::resetForTests();
        engine::GameConfig::DEBUG = c.debug;
        game::CityData::player->allianceId = c.alliance ? 5 : 0;
        slot(1)->level = c.cityHall;
        size_t first = 0;
        if (c.before) {
            // This line starts the cool-down at time 0, so it has to be accepted for the row to
            // test anything.
            ASSERT_EQ(ChatSendRules::send(*c.before, "first", 3), Outcome::Cleared);
            first = 1;
        }
        // 5 s is half of the world's 10 s: a second world line is refused, while the alliance line
        // passes.
        rt::Clock::advanceMs(5000);
        EXPECT_EQ(ChatSendRules::send(c.channel, c.text, 3), c.outcome);
        const auto lines = written(server, first + c.out.size());
        // Skips the earlier line. The min keeps the start inside the list should that line be
        // absent.
        EXPECT_EQ(std::vector<Written>(lines.begin() + std::min(first, lines.size()), lines.end()), c.out);
        EXPECT_EQ(toasts(), c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    }
    // DEBUG is global, so it is put back for the tests that follow.
    engine::GameConfig::DEBUG = false;
}

TEST_F(ChatSendRulesTest, TheWorldLevelComesFromRowFifteenOrIsThree) {
    EXPECT_EQ(ChatSendRules::chatLevel(), 3u) << "no row";
    game::SystemCommCfgVo row;
    row.id = 15;
    row.value = 6;
    store->systemComm.add(15, row);
    EXPECT_EQ(ChatSendRules::chatLevel(), 6u);
}

}  // namespace
