/*
 * Builds the friend request of 5134 and applies its reply to the chat store. A refused reply stops
 * at the error dialog; an accepted one first files the friends it lists, then carries out the
 * operation it names. The store's needHint flag decides whether a toast follows, and both paths
 * clear it. The room and friend views are told last, so they read the finished state.
 */
#include "game/module/chat/net/ChatFriend.h"

#include <memory>
#include <vector>

#include "game/data/datas/ChatData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/chat/interfaces/IFreind.h"
#include "game/module/chat/interfaces/IRoom.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/net/ChatReplies.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using F = FriendAction;

// The toast of the player's own operation, or nullptr.
const char* applied(uint32_t action, uint32_t other) {
    ChatData& chat = ChatData::getInstance();
    switch (action) {
        case F::MSG_FRIEND_ACTION_REQUEST:
            // A sent request edits no held friend here; the list is asked for again instead.
            ChatNetLogic::queryFriends();
            return "tempWord242";
        case F::MSG_FRIEND_ACTION_ACCEPT:
            // The held record is changed in place; if the store has none for this player, only the
            // toast text is returned.
            if (auto held = chat.getFriends(other)) held->nRelation = ChatFriendVo::RELATION_FRIEND;
            return "tempWord238";
        case F::MSG_FRIEND_ACTION_REFUSE:
            chat.delFriends(other);
            return "tempWord241";
        case F::MSG_FRIEND_ACTION_DELETE:
            chat.delFriends(other);
            return "tempWord239";
        default:
            return nullptr;
    }
}

}  // namespace

ChatFriendSendVo::ChatFriendSendVo() : ActionSendVo(Protocol::CHAT_FRIEND) {}

void ChatFriendSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // The request record has no list of friends, so its count goes out as 0.
    out.n("idData", idData).n("nData", nData).n("nCount", 0);
}

void ChatFriendReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // The result is signed on the wire: zero and the negative codes are successes.
    if (static_cast<int16_t>(result) > 0) {
        // The refused operation's toast is no longer awaited: a change pushed later is not the player's.
        ChatData::getInstance().needHint = false;
        showResultError(Protocol::CHAT_FRIEND, result, true);
        return;
    }
    auto answer = FieldsRead::record<ChatFriendReceiveVo>(in);
    answer.sAction = action;
    answer.sResult = result;
    // The body's fields() reads no nCount, so it is taken from the parsed list: three friends give
    // 3.
    answer.nCount = static_cast<uint32_t>(answer.stFriend.size());
    const uint32_t other = answer.idData;
    ChatData& chat = ChatData::getInstance();
    // Filed before applied() runs, so an accept can find a friend that arrived in this same reply,
    // and a delete or refusal has the last word over the list.
    for (ChatFriendVo& vo : answer.stFriend)
        chat.updateFriends(std::make_shared<ChatFriendVo>(std::move(vo)));
    // Called even when no toast is awaited, because it also changes the store.
    const char* words = applied(action, other);
    if (words && chat.needHint) chatreply::toast(words);
    chat.needHint = false;
    auto& observers = InterFaceManager::getInstance();
    observers.update(&IRoom::update);
    observers.update(&IFreind::updateFriend);
}

}  // namespace game
