#pragma once

#include <cstddef>
#include <cstdint>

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

// Writes request 5134: u16 action, u16 0, u32 player, u32 data, u32 count 0.
using ChatFriendSend = FieldsSendOf<ChatFriendSendVo>;

// Reply reader of 5134: only result 0 is accepted, another shows the error
// dialog and drops the awaited toast. Then i32 player, data and
// count, and 56-byte friends (i32 id, i16 portrait, i16 status, i32
// relation, i32 title, 8-byte initials, 32-byte name). The player's own
// operation is answered with its toast.
class ChatFriendReceive : public HeaderReceive {
public:
    static constexpr size_t FRIEND_SIZE = 56;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
