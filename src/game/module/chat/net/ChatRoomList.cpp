/*
 * Asks for the player's rooms and replaces the stored room list with the answer. The reply is
 * parsed in full before the store is cleared and refilled, and the room views are told once at the
 * end.
 */
#include "game/module/chat/net/ChatRoomList.h"

#include <memory>
#include <utility>
#include <vector>

#include "game/data/datas/ChatData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/chat/interfaces/IRoom.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

ChatRoomListSendVo::ChatRoomListSendVo() : SendVo(Protocol::CHAT_ROOM_LIST) {}

void ChatRoomListSendVo::fields(SendFields& out) const {
    out.s("sResult", 0).s("sRoomCount", 0).n("nData", 0);
}

void ChatRoomListReceive::body(uint16_t /*result*/, uint16_t count, WireReader& in) {
    ChatRoomListReceiveVo vo;
    // Must be set before fields() runs, which passes it to counted() as the number of rooms to
    // read.
    vo.sRoomCount = count;
    FieldsRead fields(in);
    ChatRoomListReceiveVo::fields(fields, vo);
    std::vector<std::shared_ptr<ChatRoomListVo>> rooms;
    for (ChatRoomListVo& room : vo.stRoom) rooms.push_back(std::make_shared<ChatRoomListVo>(std::move(room)));
    ChatData& chat = ChatData::getInstance();
    chat.clearRoom();
    for (const auto& room : rooms) chat.updateRoom(room);
    InterFaceManager::getInstance().update(&IRoom::update);
}

}  // namespace game
