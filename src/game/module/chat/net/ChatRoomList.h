#pragma once

#include <cstdint>
#include <vector>

#include "game/data/vo/chat/ChatRoomListVo.h"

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

// Writes request 5132 from the fields of ChatRoomListSendVo.
using ChatRoomListSend = FieldsSendOf<ChatRoomListSendVo>;

// The player's rooms, behind the result and the room count that open the reply.
struct ChatRoomListReceiveVo {
    uint32_t sRoomCount = 0;  // as the header gives it
    uint32_t nData = 0;
    std::vector<ChatRoomListVo> stRoom;

    // The body behind the header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData", vo.nData).counted("stRoom", vo.stRoom, vo.sRoomCount);
    }
};

// Reply reader of 5132, which opens with its result (never tested) and the
// room count. The rooms replace the room list; the friend list and every
// member list are emptied with it, so the friends page asks friends after
// rooms.
class ChatRoomListReceive : public HeaderReceive {
protected:
    // The first two words are the result and the count.
    void body(uint16_t result, uint16_t count, WireReader& in) override;
};

}  // namespace game
