/*
 * Turns each chat call into one request. The public methods choose an action number and pass it to
 * a local helper for lines, rooms, members or friends, which fills the matching struct and gives
 * it to send. Two flags in ChatData link requests to their answers: sending holds back a second
 * alliance history query, and needHint marks a friend action whose reply should be shown.
 */
#include "game/module/chat/logic/ChatNetLogic.h"

#include "engine/core/GameConfig.h"
#include "game/data/datas/ChatData.h"
#include "game/module/chat/net/Chat.h"
#include "game/module/chat/net/ChatFriend.h"
#include "game/module/chat/net/ChatRoom.h"
#include "game/module/chat/net/ChatRoomList.h"
#include "game/module/chat/net/ChatRoomOperate.h"
#include "game/net/manager/SendActionManager.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

using A = ChatActionType;

// The one way out for the requests here, so each of them reaches SendActionManager by the same
// path.
void send(SendVo& vo) {
    SendActionManager::getInstance().sendMsgVo(vo);
}

// param1 carries the history page and param3 the room or the player, depending on the action.
// queryRoom(7, 2) therefore sends nParam1 = 2 and nParam3 = 7. Swapping the two still compiles, as
// both are plain numbers.
void talk(uint32_t action, const std::string& text, uint32_t param1 = 0, uint32_t param3 = 0,
          uint32_t title = 0, const std::string& initials = "") {
    ChatSendVo vo;
    vo.sAction = action;
    vo.szText = text;
    vo.nParam1 = param1;
    vo.nParam3 = param3;
    vo.nUserTitle = title;
    vo.szInitials = initials;
    send(vo);
}

// Creating and joining pass room 0 and go by name; the welcome actions pass the id and leave the
// name empty.
void room(uint32_t action, uint32_t roomId, const std::string& name, const std::string& welcome) {
    ChatRoomSendVo vo;
    vo.sAction = action;
    vo.nData = roomId;
    vo.szRoomName = name;
    vo.szSalutatory = welcome;
    send(vo);
}

// Actions on the whole room, such as the member list or dismissing it, leave playerId at 0. Only
// setIdentity gives a role.
void member(uint32_t action, uint32_t roomId, uint32_t playerId = 0, uint32_t role = 0) {
    ChatRoomOperateSendVo vo;
    vo.sAction = action;
    vo.idRoom = roomId;
    vo.idData1 = playerId;
    vo.nData1 = role;
    send(vo);
}

void friendAction(uint32_t action, uint32_t playerId, bool hint) {
    // Set before sending, so the mark is in place whenever the reply comes. A call without hint
    // leaves the flag as it is and does not clear one set by an earlier action.
    if (hint) ChatData::getInstance().needHint = true;
    ChatFriendSendVo vo;
    vo.sAction = action;
    vo.idData = playerId;
    send(vo);
}

// Tells the caller whether to go on; what only names the request in the log line.
bool gmAllowed(const char* what) {
    if (engine::GameConfig::DEBUG) return true;
    rt::traceWarnf("{} refused: game-master requests need the debug switch", what);
    return false;
}

}  // namespace

void ChatNetLogic::talkWorld(uint32_t title, const std::string& initials, const std::string& text) {
    talk(A::MSG_TALK_ACTION_WORLD, text, 0, 0, title, initials);
}

void ChatNetLogic::talkAlliance(const std::string& text) {
    talk(A::MSG_TALK_ACTION_ALLIANCE, text);
}

void ChatNetLogic::talkRoom(uint32_t title, const std::string& initials, uint32_t roomId,
                            const std::string& text) {
    talk(A::MSG_TALK_ACTION_ROOM, text, 0, roomId, title, initials);
}

void ChatNetLogic::talkFriend(uint32_t playerId, const std::string& text) {
    talk(A::MSG_TALK_ACTION_FRIEND, text, 0, playerId);
}

// Takes no page, unlike the other three histories; both number parameters stay 0.
void ChatNetLogic::queryWorld() {
    talk(A::MSG_TALK_ACTION_QUERY_WORLD, "");
}

void ChatNetLogic::queryAlliance(uint32_t page) {
    ChatData& chat = ChatData::getInstance();
    // A call made while a query is out is dropped, not queued. ChatReceive::body clears the flag
    // on an answer with this action, even one that reports an error, so the caller has to ask
    // again after that.
    if (chat.sending) return;
    chat.sending = true;
    talk(A::MSG_TALK_ACTION_QUERY_ALLIANCE, "", page);
}

// Room and friend histories have no such lock: each call sends a request.
void ChatNetLogic::queryRoom(uint32_t roomId, uint32_t page) {
    talk(A::MSG_TALK_ACTION_QUERY_ROOM, "", page, roomId);
}

void ChatNetLogic::queryFriend(uint32_t playerId, uint32_t page) {
    talk(A::MSG_TALK_ACTION_QUERY_FRIEND, "", page, playerId);
}

bool ChatNetLogic::isGmCommand(const std::string& text) {
    // The empty test must come before front(), which is undefined on an empty string. With the
    // switch on, "!x" is a command and "x" is not; with it off, neither is.
    return engine::GameConfig::DEBUG && !text.empty() && text.front() == '!';
}

void ChatNetLogic::gmCMD(const std::string& text) {
    // The switch is tested here again, so a caller that skips isGmCommand is still held to it. The
    // text is sent unchanged, including a leading "!".
    if (gmAllowed("game-master command")) talk(A::MSG_TALK_ACTION_GM_CMD, text);
}

void ChatNetLogic::gmOPT(const std::string& text) {
    if (gmAllowed("game-master operation")) talk(A::MSG_TALK_ACTION_GM_OPT, text);
}

void ChatNetLogic::queryRoomList() {
    ChatRoomListSendVo vo;
    send(vo);
}

void ChatNetLogic::createRoom(const std::string& name, const std::string& welcome) {
    room(RoomActionType::MSG_ROOM_ACTION_CREATE, 0, name, welcome);
}

// The room's id is not sent, so the name alone tells which room is meant.
void ChatNetLogic::joinRoom(const std::string& name) {
    room(RoomActionType::MSG_ROOM_ACTION_JOIN, 0, name, "");
}

void ChatNetLogic::setWelcome(uint32_t roomId, const std::string& text) {
    room(RoomActionType::MSG_ROOM_ACTION_SALUTATORY_SET, roomId, "", text);
}

void ChatNetLogic::getWelcome(uint32_t roomId) {
    room(RoomActionType::MSG_ROOM_ACTION_SALUTATORY_QUERY, roomId, "", "");
}

void ChatNetLogic::qurtyListMember(uint32_t roomId) {
    member(RoomMemberActionType::MSG_ROOM_MEMBER_ACTION_QUERY_LIST, roomId);
}

void ChatNetLogic::gagPlayer(uint32_t roomId, uint32_t playerId) {
    member(RoomMemberActionType::MSG_ROOM_MEMBER_ACTION_GAG, roomId, playerId);
}

void ChatNetLogic::dismissRoom(uint32_t roomId) {
    member(RoomMemberActionType::MSG_ROOM_MEMBER_ACTION_DISMISS, roomId);
}

void ChatNetLogic::kickRoom(uint32_t roomId, uint32_t playerId) {
    member(RoomMemberActionType::MSG_ROOM_MEMBER_ACTION_KICK, roomId, playerId);
}

void ChatNetLogic::setIdentity(uint32_t roomId, uint32_t playerId, uint32_t role) {
    member(RoomMemberActionType::MSG_ROOM_MEMBER_ACTION_IDENTITY_SET, roomId, playerId, role);
}

// Passes no hint: loading the list is not an action whose result needs a toast.
void ChatNetLogic::queryFriends() {
    friendAction(FriendAction::MSG_FRIEND_ACTION_QUERY, 0, false);
}

void ChatNetLogic::requestFriends(uint32_t playerId) {
    friendAction(FriendAction::MSG_FRIEND_ACTION_REQUEST, playerId, true);
}

void ChatNetLogic::acceptFriends(uint32_t playerId) {
    friendAction(FriendAction::MSG_FRIEND_ACTION_ACCEPT, playerId, true);
}

void ChatNetLogic::refuseFriends(uint32_t playerId) {
    friendAction(FriendAction::MSG_FRIEND_ACTION_REFUSE, playerId, true);
}

void ChatNetLogic::deleteFriends(uint32_t playerId) {
    friendAction(FriendAction::MSG_FRIEND_ACTION_DELETE, playerId, true);
}

}  // namespace game
