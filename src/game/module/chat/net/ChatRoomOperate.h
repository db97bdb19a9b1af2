#pragma once

#include <cstddef>
#include <cstdint>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// The actions of 5133.
struct RoomMemberActionType {
    static constexpr uint32_t MSG_ROOM_MEMBER_ACTION_QUERY_LIST = 1;
    static constexpr uint32_t MSG_ROOM_MEMBER_ACTION_GAG = 2;
    static constexpr uint32_t MSG_ROOM_MEMBER_ACTION_DISMISS = 3;
    static constexpr uint32_t MSG_ROOM_MEMBER_ACTION_KICK = 4;
    static constexpr uint32_t MSG_ROOM_MEMBER_ACTION_IDENTITY_SET = 5;
};

// Request record of 5133 (`CHAT_ROOM_OPERAT`): a room's members and what its owner does with them.
class ChatRoomOperateSendVo : public ActionSendVo {
public:
    ChatRoomOperateSendVo();

    uint32_t idRoom = 0;
    uint32_t idData1 = 0;  // the member
    uint32_t nData1 = 0;   // the role of a role change

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5133: u16 action, u16 0, u32 room, u32 member, u32 role, u32 count 0.
using ChatRoomOperateSend = FieldsSendOf<ChatRoomOperateSendVo>;

// Reply reader of 5133: results 0, 2 (more frames follow) and 3 (the last)
// are accepted, another shows the error dialog. Then i32 room, member, role
// and count, and 52-byte members (i32 id, i16 portrait, i16 role, i32 data,
// 8-byte initials, 32-byte name), each filed in the room's members before
// the action takes effect.
class ChatRoomOperateReceive : public HeaderReceive {
public:
    static constexpr size_t MEMBER_SIZE = 52;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
