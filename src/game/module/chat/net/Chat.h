#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

#include <cstdint>
#include <string>

namespace game {

// The actions of 5130: four channels, their history queries, two
// game-master requests and the server's notices.
struct ChatActionType {
    static constexpr uint32_t MSG_TALK_ACTION_WORLD = 1;
    static constexpr uint32_t MSG_TALK_ACTION_ALLIANCE = 2;
    static constexpr uint32_t MSG_TALK_ACTION_ROOM = 3;
    static constexpr uint32_t MSG_TALK_ACTION_FRIEND = 4;
    static constexpr uint32_t MSG_TALK_ACTION_QUERY_WORLD = 5;
    static constexpr uint32_t MSG_TALK_ACTION_QUERY_ALLIANCE = 6;
    static constexpr uint32_t MSG_TALK_ACTION_QUERY_ROOM = 7;
    static constexpr uint32_t MSG_TALK_ACTION_QUERY_FRIEND = 8;
    static constexpr uint32_t MSG_TALK_ACTION_GM_CMD = 9;
    static constexpr uint32_t MSG_TALK_ACTION_GM_OPT = 10;
    static constexpr uint32_t MSG_TALK_ACTION_NOTIFY = 11;
    static constexpr uint32_t MSG_TALK_ACTION_NOTIFY_ISO = 12;
};

// Request record of 5130 (`CHAT`): one line of a channel, or a query of its history.
class ChatSendVo : public ActionSendVo {
public:
    ChatSendVo();

    uint32_t nUserTitle = 0;
    uint32_t nVipLev = 0;
    std::string szInitials;
    std::string szSenderName;
    uint32_t nTime = 0;
    uint32_t idData = 0;
    uint32_t nParam1 = 0;  // the page of a history query
    uint32_t nParam2 = 0;
    uint32_t nParam3 = 0;  // the room, or the other player
    uint32_t nOldServerGroup = 0;
    uint32_t sLookFace = 0;
    std::string szText;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5130 from the fields of ChatSendVo.
using ChatSend = FieldsSendOf<ChatSendVo>;

// One line as the server sends it, pushed or as one frame of a history answer.
struct ChatReceiveVo {
    uint32_t sAction = 0;
    uint32_t sResult = 0;
    uint32_t nUserTitle = 0;
    uint32_t nVipLev = 0;  // NO_VIP: no VIP mark
    std::string szInitials;
    std::string szSenderName;
    uint32_t nTime = 0;  // 0: the time of arrival
    uint32_t idData = 0;
    uint32_t nParam1 = 0;  // page
    uint32_t nParam2 = 0;  // the lines the server holds for that list
    uint32_t nParam3 = 0;  // room or other player
    uint32_t nOldServerGroup = 0;
    uint32_t sLookFace = 0;
    std::string szText;

    static constexpr uint32_t NO_VIP = 999999;

    // The body behind the action and result header (read by ChatReceive, written by the servers'
    // stand-ins through FieldsWrite).
    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.n("nUserTitle", vo.nUserTitle).n("nVipLev", vo.nVipLev).sz("szInitials", vo.szInitials, 8);
        f.sz("szSenderName", vo.szSenderName, 32).n("nTime", vo.nTime).n("idData", vo.idData);
        f.n("nParam1", vo.nParam1).n("nParam2", vo.nParam2).n("nParam3", vo.nParam3);
        f.n("nOldServerGroup", vo.nOldServerGroup).s("sLookFace", vo.sLookFace).text16("szText", vo.szText);
    }
};

// Reply reader of 5130. Results: 0 a live line, 2 a history line with more
// to follow, 3 the last history line, 13 a history line told to the chat
// views alone; another is only traced. The line is filed in its channel's
// list of the chat store; the chat views hear of it on 0, 3 and 13, the
// HUD's ticker ("update_chat") on 0 and 3 for world, alliance and notice
// lines.
class ChatReceive : public HeaderReceive {
public:
    static constexpr uint32_t RESULT_LIVE = 0;
    static constexpr uint32_t RESULT_MORE = 2;
    static constexpr uint32_t RESULT_LAST = 3;
    static constexpr uint32_t RESULT_QUIET = 13;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
