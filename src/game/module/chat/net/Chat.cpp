/*
 * Writes outgoing chat requests and handles incoming lines. An answer goes through
 * ChatReceive::body: readLine decodes it, lineOf turns it into a ChatVo, and file sets its channel
 * and stores it in ChatData. Then the open chat views are updated, and for world, alliance and
 * notice lines an event goes out as well. Storing comes before both, so listeners find the new
 * line in the data.
 */
#include "game/module/chat/net/Chat.h"

#include <memory>

#include "engine/core/Pools.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/EventType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChat.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/LanguageText.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

using A = ChatActionType;

ChatReceiveVo readLine(uint16_t action, uint16_t result, WireReader& in) {
    auto vo = FieldsRead::record<ChatReceiveVo>(in);
    // Action and result arrive as arguments, apart from the record, and are added here because
    // file chooses the channel by them.
    vo.sAction = action;
    vo.sResult = result;
    return vo;
}

// Copies what is common to all channels. type and roomId are left for file, which also overrides
// some of these fields. A level of NO_VIP means the line shows no VIP state.
std::shared_ptr<ChatVo> lineOf(const ChatReceiveVo& vo) {
    auto line = std::make_shared<ChatVo>();
    line->vip = vo.nVipLev;
    line->vipAct = vo.nVipLev != ChatReceiveVo::NO_VIP;
    line->lookFace = vo.sLookFace;
    line->nId = vo.idData;
    line->serverId = vo.nOldServerGroup;
    line->nSendTime = vo.nTime;
    line->szAllinaceFlag = vo.szInitials;
    line->szContents = vo.szText;
    line->szName = vo.szSenderName;
    return line;
}

// Files the line in its channel; false for an action without one.
bool file(const ChatReceiveVo& vo, ChatVo& line, const std::shared_ptr<ChatVo>& shared) {
    // line and shared are the same object, so each case must finish its changes before
    // chat.update, which may act on the channel at once.
    ChatData& chat = ChatData::getInstance();
    // Only RESULT_LIVE counts as new talk; history and quiet lines are filed with live false.
    const bool live = vo.sResult == ChatReceive::RESULT_LIVE;
    switch (vo.sAction) {
        case A::MSG_TALK_ACTION_WORLD:
        case A::MSG_TALK_ACTION_QUERY_WORLD:
            line.type = 1;
            chat.update(shared, live);
            return true;
        case A::MSG_TALK_ACTION_ALLIANCE:
        case A::MSG_TALK_ACTION_QUERY_ALLIANCE:
            line.type = 2;
            // Alliance members never show a kingdom before their names.
            line.serverId = CityData::player ? CityData::player->oldServerGroup : 0;
            chat.update(shared, live, vo.nParam1, vo.nParam2);
            return true;
        case A::MSG_TALK_ACTION_ROOM:
        case A::MSG_TALK_ACTION_QUERY_ROOM:
            line.type = 3;
            // nParam3 is the room's id, the same field in which talkRoom and queryRoom send it.
            line.roomId = vo.nParam3;
            if (line.isSystem()) line.szName = languageText("tempWord244");
            chat.update(shared, live, vo.nParam1, vo.nParam2);
            return true;
        case A::MSG_TALK_ACTION_FRIEND:
        case A::MSG_TALK_ACTION_QUERY_FRIEND:
            line.type = 4;
            line.roomId = vo.nParam3;
            chat.update(shared, live, vo.nParam1, vo.nParam2);
            return true;
        case A::MSG_TALK_ACTION_NOTIFY:
        case A::MSG_TALK_ACTION_NOTIFY_ISO:
            // Notices share channel 1 with world talk and are told apart by SYSTEM_ID; the
            // sender's face and name are replaced too.
            line.type = 1;
            line.nId = ChatVo::SYSTEM_ID;
            line.lookFace = 0;
            // The text is a configured text's number and arguments.
            line.vipAct = true;
            line.szName = languageText("tempWord244");
            chat.update(shared, live);
            return true;
        default:
            return false;
    }
}

// Room and friend lines are left out: they update the views but send no UPDATE_CHAT event.
bool tellsTicker(uint32_t action) {
    switch (action) {
        case A::MSG_TALK_ACTION_WORLD:
        case A::MSG_TALK_ACTION_ALLIANCE:
        case A::MSG_TALK_ACTION_QUERY_WORLD:
        case A::MSG_TALK_ACTION_QUERY_ALLIANCE:
        case A::MSG_TALK_ACTION_NOTIFY:
        case A::MSG_TALK_ACTION_NOTIFY_ISO:
            return true;
        default:
            return false;
    }
}

}  // namespace

ChatSendVo::ChatSendVo() : ActionSendVo(Protocol::CHAT) {}

// The base class writes its fields first and the calls then add the rest in turn, so their order
// is part of the message's layout.
void ChatSendVo::fields(SendFields& out) const {
    ActionSendVo::fields(out);
    out.n("nUserTitle", nUserTitle).n("nVipLev", nVipLev).sz("szInitials", szInitials, 8);
    out.sz("szSenderName", szSenderName, 32).n("nTime", nTime).n("idData", idData).n("nParam1", nParam1);
    out.n("nParam2", nParam2).n("nParam3", nParam3).n("nOldServerGroup", nOldServerGroup);
    out.s("sLookFace", sLookFace).amf16("szText", szText);
}

void ChatReceive::body(uint16_t action, uint16_t result, WireReader& in) {
    // A lost or refused answer must never lock the alliance history.
    if (action == A::MSG_TALK_ACTION_QUERY_ALLIANCE) ChatData::getInstance().sending = false;
    // Any other result is reported as an error before the record is read, so nothing is filed and
    // no view is updated.
    if (result != RESULT_LIVE && result != RESULT_MORE && result != RESULT_LAST && result != RESULT_QUIET) {
        showResultError(Protocol::CHAT, result, false);
        return;
    }
    ChatReceiveVo vo = readLine(action, result, in);
    // A line without a time gets the current one, with milliseconds cut to whole seconds: 5500
    // becomes 5. This must come before lineOf, which copies nTime.
    if (vo.nTime == 0) vo.nTime = static_cast<uint32_t>(HeartBeat::getInstance().systemDate() / 1000);
    std::shared_ptr<ChatVo> line = lineOf(vo);
    const bool filed = file(vo, *line, line);
    // More lines follow, so the views wait: a history sent as MORE, MORE, LAST files three lines
    // but updates the views once.
    if (result == RESULT_MORE) return;
    // An action without a channel still updates the views, with type 0 and room 0.
    const uint32_t type = filed ? line->type : 0;
    const uint32_t room = filed ? line->roomId : 0;
    InterFaceManager::getInstance().update(&IChat::update, type, room);
    if (result == RESULT_QUIET || !tellsTicker(action)) return;
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(EventType::UPDATE_CHAT);
}

}  // namespace game
