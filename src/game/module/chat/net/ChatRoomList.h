#pragma once

#include <cstddef>
#include <cstdint>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/SendVo.h"

namespace game {

// Request record of 5132 (`CHAT_ROOM_LIST`): the player's rooms. It has no
// action; all three fields are sent as 0.
class ChatRoomListSendVo : public SendVo {
public:
    ChatRoomListSendVo();

    uint32_t sResult = 0;
    uint32_t sRoomCount = 0;
    uint32_t nData = 0;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5132: u16 result, u16 count, u32 data.
using ChatRoomListSend = FieldsSendOf<ChatRoomListSendVo>;

// Reply reader of 5132, which opens with its result (never tested) and the
// room count, then i32 data and 148-byte rooms (i32 unread, i32 last
// speaker, i32 room, 64-byte name, 8-byte initials, 32-byte speaker, 32-byte
// last line). The rooms replace the room list; the friend list and every
// member list are emptied with it, so the friends page asks friends after
// rooms.
class ChatRoomListReceive : public HeaderReceive {
public:
    static constexpr size_t ROOM_SIZE = 148;

protected:
    // The first two words are the result and the count.
    void body(uint16_t result, uint16_t count, WireReader& in) override;
};

}  // namespace game
