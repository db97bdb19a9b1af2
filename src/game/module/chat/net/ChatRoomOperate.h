#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/vo/chat/ChatRoomOperateVo.h"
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

// Writes request 5133 from the fields of ChatRoomOperateSendVo.
using ChatRoomOperateSend = FieldsSendOf<ChatRoomOperateSendVo>;

// Reply record of 5133: the room, the member and role the action names, and members listed.
struct ChatRoomOperateReceiveVo {
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t idRoom = 0;
    uint32_t idData1 = 0;  // the member
    uint32_t nData1 = 0;   // the role
    uint32_t nCount = 0;
    std::vector<ChatRoomOperateVo> stMember;

    // The body behind the action and result header.
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("idRoom", vo.idRoom).n("idData1", vo.idData1).n("nData1", vo.nData1);
        f.listI32("stMember", vo.stMember, [](auto& g, auto& one) {
            g.n("idMember", one.idMember).s("sLookFace", one.sLookFace).s("sIdentify", one.sIdentify);
            g.n("nData", one.nData).sz("szInitials", one.szInitials, 8).sz("szName", one.szName, 32);
        });
    }
};

// Reply reader of 5133: results 0, 2 (more frames follow) and 3 (the last)
// are accepted, another shows the error dialog. The members of
// ChatRoomOperateReceiveVo are each filed in the room's members before the
// action takes effect.
class ChatRoomOperateReceive : public HeaderReceive {
protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
