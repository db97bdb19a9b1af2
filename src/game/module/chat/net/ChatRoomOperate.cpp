#include "game/module/chat/net/ChatRoomOperate.h"

#include <memory>
#include <vector>

#include "game/data/CityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/chat/interfaces/IRoomList.h"
#include "game/module/chat/net/ChatReplies.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using M = RoomMemberActionType;

bool isOwnCity(uint32_t id) {
    return CityData::cityDataFull && CityData::cityDataFull->cityId == id;
}

}  // namespace

ChatRoomOperateSendVo::ChatRoomOperateSendVo() : ActionSendVo(Protocol::CHAT_ROOM_OPERAT) {}

void ChatRoomOperateSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("idRoom", idRoom).n("idData1", idData1).n("nData1", nData1).n("nCount", 0);
}

void ChatRoomOperateReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::CHAT_ROOM_OPERAT, result, true);
        return;
    }
    const uint32_t roomId = in.u32();
    const uint32_t member = in.u32();
    const uint32_t role = in.u32();
    std::vector<std::shared_ptr<ChatRoomOperateVo>> members(in.countI32(MEMBER_SIZE));
    for (auto& vo : members) {
        vo = std::make_shared<ChatRoomOperateVo>();
        vo->idMember = in.u32();
        vo->sLookFace = in.u16();
        vo->sIdentify = in.u16();
        vo->nData = in.u32();
        vo->szInitials = in.fixedStr(8);
        vo->szName = in.fixedStr(32);
    }
    ChatData& chat = ChatData::getInstance();
    for (const auto& vo : members) chat.updateRoomPlayer(vo, roomId);
    auto& observers = InterFaceManager::getInstance();
    switch (action) {
        case M::MSG_ROOM_MEMBER_ACTION_QUERY_LIST:
            observers.update(&IRoomList::updateRoomList, roomId);
            break;
        case M::MSG_ROOM_MEMBER_ACTION_DISMISS:
            chatreply::leaveRoom(roomId);
            break;
        case M::MSG_ROOM_MEMBER_ACTION_KICK:
            chat.kickRoomPlayer(roomId, member);
            observers.update(&IRoomList::updateRoomList, roomId);
            if (isOwnCity(member)) chatreply::leaveRoom(roomId);
            break;
        case M::MSG_ROOM_MEMBER_ACTION_IDENTITY_SET:
            chat.identityRoomPlayer(roomId, member, role);
            observers.update(&IRoomList::updateRoomList, roomId);
            break;
        default:
            break;
    }
}

}  // namespace game
