/*
 * Sends the member requests of 5133 and applies their replies to the chat store. The listed
 * members are filed first, then the action takes effect on the room, and the member list views are
 * told after the store has changed. A dismissal, or a kick of the player's own city, also leaves
 * the room through chatreply.
 */
#include "game/module/chat/net/ChatRoomOperate.h"

#include <memory>
#include <vector>

#include "game/data/CityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/chat/interfaces/IRoomList.h"
#include "game/module/chat/net/ChatReplies.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

namespace {

using M = RoomMemberActionType;

// False while the city data is not loaded, so no kick is then taken as the player's own.
bool isOwnCity(uint32_t id) {
    return CityData::cityDataFull && CityData::cityDataFull->cityId == id;
}

}  // namespace

ChatRoomOperateSendVo::ChatRoomOperateSendVo() : ActionSendVo(Protocol::CHAT_ROOM_OPERAT) {}

void ChatRoomOperateSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    // The request carries no member list, so its count is sent as 0.
    out.n("idRoom", idRoom).n("idData1", idData1).n("nData1", nData1).n("nCount", 0);
}

void ChatRoomOperateReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // Result 2 is handled like 0 and 3: each frame files its members and runs its action at once,
    // without waiting for the last.
    if (result != 0 && result != 2 && result != 3) {
        showResultError(Protocol::CHAT_ROOM_OPERAT, result, true);
        return;
    }
    auto answer = FieldsRead::record<ChatRoomOperateReceiveVo>(in);
    answer.sAction = action;
    answer.sResult = result;
    // The body's fields() reads no count, so it comes from the parsed list.
    answer.nCount = static_cast<uint32_t>(answer.stMember.size());
    const uint32_t roomId = answer.idRoom;
    const uint32_t member = answer.idData1;
    const uint32_t role = answer.nData1;
    ChatData& chat = ChatData::getInstance();
    for (ChatRoomOperateVo& vo : answer.stMember)
        chat.updateRoomPlayer(std::make_shared<ChatRoomOperateVo>(std::move(vo)), roomId);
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
            // Comes after the kick and its update, since leaveRoom() dismisses the room from the
            // store and sends the chat back to channel 1.
            if (isOwnCity(member)) chatreply::leaveRoom(roomId);
            break;
        case M::MSG_ROOM_MEMBER_ACTION_IDENTITY_SET:
            // The new role is applied after the listed members are filed, so it prevails over the
            // role a listed record brought.
            chat.identityRoomPlayer(roomId, member, role);
            observers.update(&IRoomList::updateRoomList, roomId);
            break;
        // An action without a case, such as a gag, still has its listed members filed above, but
        // tells no view.
        default:
            break;
    }
}

}  // namespace game
