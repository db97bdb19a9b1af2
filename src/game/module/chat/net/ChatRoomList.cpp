#include "game/module/chat/net/ChatRoomList.h"

#include <memory>
#include <vector>

#include "game/data/datas/ChatData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/chat/interfaces/IRoom.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

ChatRoomListSendVo::ChatRoomListSendVo() : SendVo(Protocol::CHAT_ROOM_LIST) {}

void ChatRoomListSendVo::fields(SendFields& out) const {
    out.s("sResult", 0).s("sRoomCount", 0).n("nData", 0);
}

void ChatRoomListReceive::body(uint16_t /*result*/, uint16_t count, WireReader& in) {
    in.u32();  // data
    in.requireRecords(count, ROOM_SIZE);
    std::vector<std::shared_ptr<ChatRoomListVo>> rooms(count);
    for (auto& room : rooms) {
        room = std::make_shared<ChatRoomListVo>();
        room->nUnReadCount = in.u32();
        room->idTalker = in.u32();
        room->idRoom = in.u32();
        room->szRoomName = in.fixedStr(64);
        room->szInitials = in.fixedStr(8);
        room->szTalkerName = in.fixedStr(32);
        room->szText = in.fixedStr(32);
    }
    ChatData& chat = ChatData::getInstance();
    chat.clearRoom();
    for (const auto& room : rooms) chat.updateRoom(room);
    InterFaceManager::getInstance().update(&IRoom::update);
}

}  // namespace game
