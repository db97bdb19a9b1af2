#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/chat/ChatFriendVo.h"
#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5134.
struct FriendAction {
    static constexpr uint32_t MSG_FRIEND_ACTION_QUERY = 1;
    static constexpr uint32_t MSG_FRIEND_ACTION_REQUEST = 2;
    static constexpr uint32_t MSG_FRIEND_ACTION_ACCEPT = 3;
    static constexpr uint32_t MSG_FRIEND_ACTION_REFUSE = 4;
    static constexpr uint32_t MSG_FRIEND_ACTION_DELETE = 5;
};

// Request record of 5134 (`CHAT_FRIEND`): the friend list and the player's friend operations.
class ChatFriendSendVo : public ActionSendVo {
public:
    ChatFriendSendVo();

    uint32_t idData = 0;  // the other player
    uint32_t nData = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5134 from the fields of ChatFriendSendVo.
using ChatFriendSend = FieldsSendOf<ChatFriendSendVo>;

// Reply record of 5134: the other player of the operation and the friends listed.
struct ChatFriendReceiveVo {
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t idData = 0;  // the other player
    uint32_t nData = 0;
    uint32_t nCount = 0;
    std::vector<ChatFriendVo> stFriend;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idData", vo.idData)
            .n("nData", vo.nData)
            .listI32("stFriend", vo.stFriend, [](auto& g, auto& one) {
                g.n("idFriend", one.idFriend).s("sLookFace", one.sLookFace).s("sStatus", one.sStatus);
                g.n("nRelation", one.nRelation).n("nTitle", one.nTitle).sz("szInitials", one.szInitials, 8);
                g.sz("szName", one.szName, 32);
            });
    }
};

// Reply reader of 5134: zero and the negative results are accepted, another
// shows the error dialog and drops the awaited toast. The friends of
// ChatFriendReceiveVo are filed in the chat store; the player's own
// operation is answered with its toast.
class ChatFriendReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
