#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

#include <cstdint>
#include <string>

namespace game {

// Request record of 5130 (`CHAT`); its body's own fields come with its feature.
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

// Writes request 5130: u16 action, u16 0, u32 title, u32 VIP level, 8-byte
// initials, 32-byte sender name, six u32 (time, sender, three parameters,
// home kingdom), u16 portrait, then the text as an AmfSizedText with a u16
// length.
using ChatSend = FieldsSendOf<ChatSendVo>;

// Reply reader of 5130 (`CHAT`): the action and result header, checked; the
// body is read by its feature.
class ChatReceive : public HeaderReceive {
public:
    ChatReceive();
};

}  // namespace game
