// The chat's operations (ChatNetLogic) and the frames they write, run by the
// registry-wide operation test of tests/game/net/manager. Every field an
// operation does not name goes as 0 or empty; the texts of 5130 and 5131 carry
// the size of their AMF 3 form (16 and 32 bits), never a count of their own.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameConfig.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/net/core/Protocol.h"
#include "game/net/support/MessageRows.h"
#include "game/net/support/WireBytes.h"

namespace nettest {
namespace {

using game::ChatNetLogic;
using P = game::Protocol;

// Pairs ChatNetLogic calls with the protocol and the exact bytes they must write, and registers
// the pairs under the name chat. The expected bodies are spelled out field by field with
// WireBytes, so they do not lean on the code being tested. A row with protocol 0 and no bytes
// expects that nothing is sent. Rows share the client's state and so depend on their order: the
// second queryAlliance is held back only because the row before it left a page awaited.
constexpr uint32_t ROOM = 17;

// Body of a 5130 request. The fixed fields take 80 bytes and the text follows, so "hi" makes a
// body of 84. param3 carries the room id for a room and the player id for a friend, and page is
// used by the history queries.
Bytes talk(uint32_t action, uint32_t title, const std::string& initials, uint32_t page, uint32_t param3,
           const std::string& text) {
    // Two bytes more than the text itself: "hi" gives 4, and an empty text still gives 2.
    const uint32_t size = static_cast<uint32_t>(text.size()) + 2;
    return WireBytes()
        .u16(action)
        .u16(0)
        .u32(title)
        .u32(0)
        .text(initials, 8)
        .zeros(32)
        .u32(0)
        .u32(0)
        .u32(page)
        .u32(0)
        .u32(param3)
        .u32(0)
        .u16(0)
        .u16(size)
        .text(text, size);
}

// The size follows the same rule as in talk but is written in 32 bits. Requests without a welcome
// text, such as joinRoom and getWelcome, therefore still end in a size of 2 and two bytes.
Bytes room(uint32_t action, uint32_t id, const std::string& name, const std::string& welcome) {
    const uint32_t size = static_cast<uint32_t>(welcome.size()) + 2;
    return WireBytes().u16(action).u16(0).u32(id).u32(0).text(name, 64).u32(size).text(welcome, size);
}

// The room is fixed to ROOM, so each row using this must pass ROOM to its operation. The defaults
// serve the operations that name no player, which are the member list and the dismissal.
Bytes member(uint32_t action, uint32_t player = 0, uint32_t role = 0) {
    return WireBytes().u16(action).u16(0).u32(ROOM).u32(player).u32(role).u32(0);
}

// Querying the list names nobody and sends player 0; the other four actions carry the player's id.
Bytes friendBody(uint32_t action, uint32_t player) {
    return WireBytes().u16(action).u16(0).u32(player).u32(0).u32(0);
}

// Game-master requests go only with the debug switch, which the row sets for its call.
std::function<void()> asGameMaster(void (*op)(const std::string&), std::string text) {
    // Both values are captured by copy because the row runs after this function has returned.
    return [op, text] {
        engine::GameConfig::DEBUG = true;
        op(text);
        // DEBUG is shared by the whole process. It must be off again for the later row that
        // expects gmCMD to send nothing.
        engine::GameConfig::DEBUG = false;
    };
}

// In 5130, actions 1 to 4 talk in the world, alliance, room and friend channels, and 5 to 8 ask
// for the history of the same four. queryFriend(9, 3), for instance, goes as action 8 with page 3
// and param3 9. setIdentity without a role sends 4.
std::vector<OperationRow> operations() {
    return {
        {"talkWorld", [] { ChatNetLogic::talkWorld(0, "TAG", "hi"); }, P::CHAT,
         talk(1, 0, "TAG", 0, 0, "hi")},
        {"talkAlliance", [] { ChatNetLogic::talkAlliance("yo"); }, P::CHAT, talk(2, 0, "", 0, 0, "yo")},
        {"talkRoom", [] { ChatNetLogic::talkRoom(2, "TAG", ROOM, "hey"); }, P::CHAT,
         talk(3, 2, "TAG", 0, ROOM, "hey")},
        {"talkFriend", [] { ChatNetLogic::talkFriend(9, "psst"); }, P::CHAT, talk(4, 0, "", 0, 9, "psst")},
        {"queryWorld", [] { ChatNetLogic::queryWorld(); }, P::CHAT, talk(5, 0, "", 0, 0, "")},
        {"queryAlliance", [] { ChatNetLogic::queryAlliance(1); }, P::CHAT, talk(6, 0, "", 1, 0, "")},
        {"queryAlliance while a page is awaited", [] { ChatNetLogic::queryAlliance(2); }, 0, {}},
        {"queryRoom", [] { ChatNetLogic::queryRoom(ROOM, 2); }, P::CHAT, talk(7, 0, "", 2, ROOM, "")},
        {"queryFriend", [] { ChatNetLogic::queryFriend(9, 3); }, P::CHAT, talk(8, 0, "", 3, 9, "")},
        {"gmCMD", asGameMaster(&ChatNetLogic::gmCMD, "!gold 1"), P::CHAT, talk(9, 0, "", 0, 0, "!gold 1")},
        {"gmOPT", asGameMaster(&ChatNetLogic::gmOPT, "!reset"), P::CHAT, talk(10, 0, "", 0, 0, "!reset")},
        {"gmCMD without the debug switch", [] { ChatNetLogic::gmCMD("!gold 1"); }, 0, {}},
        {"createRoom", [] { ChatNetLogic::createRoom("Den", "Hi"); }, P::CHAT_ROOM, room(1, 0, "Den", "Hi")},
        {"createRoom without a welcome", [] { ChatNetLogic::createRoom("Den"); }, P::CHAT_ROOM,
         room(1, 0, "Den", "")},
        {"joinRoom", [] { ChatNetLogic::joinRoom("Den"); }, P::CHAT_ROOM, room(2, 0, "Den", "")},
        {"setWelcome", [] { ChatNetLogic::setWelcome(ROOM, "Be kind"); }, P::CHAT_ROOM,
         room(3, ROOM, "", "Be kind")},
        {"getWelcome", [] { ChatNetLogic::getWelcome(ROOM); }, P::CHAT_ROOM, room(4, ROOM, "", "")},
        {"queryRoomList", [] { ChatNetLogic::queryRoomList(); }, P::CHAT_ROOM_LIST,
         WireBytes().u16(0).u16(0).u32(0)},
        {"qurtyListMember", [] { ChatNetLogic::qurtyListMember(ROOM); }, P::CHAT_ROOM_OPERAT, member(1)},
        {"gagPlayer", [] { ChatNetLogic::gagPlayer(ROOM, 9); }, P::CHAT_ROOM_OPERAT, member(2, 9)},
        {"dismissRoom", [] { ChatNetLogic::dismissRoom(ROOM); }, P::CHAT_ROOM_OPERAT, member(3)},
        {"kickRoom", [] { ChatNetLogic::kickRoom(ROOM, 9); }, P::CHAT_ROOM_OPERAT, member(4, 9)},
        {"setIdentity, a player by default", [] { ChatNetLogic::setIdentity(ROOM, 9); }, P::CHAT_ROOM_OPERAT,
         member(5, 9, 4)},
        {"setIdentity, a manager", [] { ChatNetLogic::setIdentity(ROOM, 9, 2); }, P::CHAT_ROOM_OPERAT,
         member(5, 9, 2)},
        {"queryFriends", [] { ChatNetLogic::queryFriends(); }, P::CHAT_FRIEND, friendBody(1, 0)},
        {"requestFriends", [] { ChatNetLogic::requestFriends(9); }, P::CHAT_FRIEND, friendBody(2, 9)},
        {"acceptFriends", [] { ChatNetLogic::acceptFriends(9); }, P::CHAT_FRIEND, friendBody(3, 9)},
        {"refuseFriends", [] { ChatNetLogic::refuseFriends(9); }, P::CHAT_FRIEND, friendBody(4, 9)},
        {"deleteFriends", [] { ChatNetLogic::deleteFriends(9); }, P::CHAT_FRIEND, friendBody(5, 9)},
    };
}

// Only operations are given here, so the reader and writer tables are null. The object is built at
// static initialisation and nothing else needs to refer to it.
const MessageRows rows("chat", nullptr, nullptr, operations);

}  // namespace
}  // namespace nettest
