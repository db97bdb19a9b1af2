#pragma once

#include <cstdint>
#include <string>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5131.
struct RoomActionType {
    static constexpr uint32_t MSG_ROOM_ACTION_CREATE = 1;
    static constexpr uint32_t MSG_ROOM_ACTION_JOIN = 2;  // by the room's name
    static constexpr uint32_t MSG_ROOM_ACTION_SALUTATORY_SET = 3;
    static constexpr uint32_t MSG_ROOM_ACTION_SALUTATORY_QUERY = 4;
};

// Request record of 5131 (`CHAT_ROOM`): create or join a room, set or read its welcome text.
class ChatRoomSendVo : public ActionSendVo {
public:
    ChatRoomSendVo();

    uint32_t nData = 0;  // the room
    uint32_t nData2 = 0;
    std::string szRoomName;
    std::string szSalutatory;  // the welcome text

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5131 from the fields of ChatRoomSendVo.
using ChatRoomSend = FieldsSendOf<ChatRoomSendVo>;

struct ChatRoomReceiveVo {
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nData = 0;   // the room
    uint32_t nData2 = 0;  // the join id of a join
    std::string szRoomName;
    std::string szSalutatory;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nData", vo.nData).n("nData2", vo.nData2).sz("szRoomName", vo.szRoomName, 64);
        f.textI32("szSalutatory", vo.szSalutatory);
    }
};

// Reply reader of 5131: only result 0 is accepted, another shows the error
// dialog. A created or joined room is filed and put on screen, its
// members asked for; a welcome text goes to the room's management page.
class ChatRoomReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
