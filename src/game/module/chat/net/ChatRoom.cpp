/*
 * Sends the room request of 5131 and acts on its reply. An accepted create or join goes through
 * entered(), which files the room in the chat store, switches the chat to it and asks for its
 * members. Setting or querying a welcome text leaves the store alone and only tells the views.
 */
#include "game/module/chat/net/ChatRoom.h"

#include <memory>

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChangeWelcome.h"
#include "game/interfaces/IChat.h"
#include "game/module/chat/logic/ChatNetLogic.h"
#include "game/module/chat/net/ChatReplies.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using R = RoomActionType;

void entered(const ChatRoomReceiveVo& vo) {
    auto room = std::make_shared<ChatRoomListVo>();
    room->idRoom = vo.nData;
    // The reply carries no talker name, so a language text fills that field.
    room->szTalkerName = languageText("tempWord243");
    room->szRoomName = vo.szRoomName;
    // nData2 holds a join id only in the answer to a join; after a create the room keeps its
    // default.
    if (vo.sAction == R::MSG_ROOM_ACTION_JOIN) room->joinId = vo.nData2;
    ChatData& chat = ChatData::getInstance();
    // The room is filed and the channel switched before the chat views are told, so they can find
    // room nData in the store.
    chat.updateRoom(room);
    chat.currentType = 3;
    InterFaceManager::getInstance().update(&IChat::update, 3u, vo.nData);
    // The reply describes the room alone, so the member list needs a request of its own.
    ChatNetLogic::qurtyListMember(vo.nData);
    chatreply::toast(vo.sAction == R::MSG_ROOM_ACTION_CREATE ? "tempWord245" : "tempWord246");
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::HIDE_CREATE_ROOM);
}

}  // namespace

ChatRoomSendVo::ChatRoomSendVo() : ActionSendVo(Protocol::CHAT_ROOM) {}

void ChatRoomSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nData", nData)
        .n("nData2", nData2)
        .sz("szRoomName", szRoomName, 64)
        .amf32("szSalutatory", szSalutatory);
}

void ChatRoomReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // The room form waits for the answer to its create or join, whatever its result.
    if (action == R::MSG_ROOM_ACTION_CREATE || action == R::MSG_ROOM_ACTION_JOIN)
        engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::ROOM);
    if (result != 0) {
        showResultError(Protocol::CHAT_ROOM, result, true);
        return;
    }
    auto vo = FieldsRead::record<ChatRoomReceiveVo>(in);
    // The record's fields() covers only the body, so the action is copied from the header;
    // entered() needs it to tell a join from a create.
    vo.sAction = action;
    switch (action) {
        case R::MSG_ROOM_ACTION_CREATE:
        case R::MSG_ROOM_ACTION_JOIN:
            entered(vo);
            break;
        case R::MSG_ROOM_ACTION_SALUTATORY_SET:
        case R::MSG_ROOM_ACTION_SALUTATORY_QUERY:
            // The flag tells the views which answer this is: action 3, a set, gives true, and
            // action 4, a query, gives false.
            InterFaceManager::getInstance().update(&IChangeWelcome::update, vo.szSalutatory,
                                                   action == R::MSG_ROOM_ACTION_SALUTATORY_SET);
            break;
        default:
            break;
    }
}

}  // namespace game
