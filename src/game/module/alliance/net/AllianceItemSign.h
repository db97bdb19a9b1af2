#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5112 (`ALLIANCE_ITEM_SIGN`); its body's own fields come with its feature.
class AllianceItemSignSendVo : public ActionSendVo {
public:
    AllianceItemSignSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceItemSignSend = FieldsSendOf<AllianceItemSignSendVo>;

// Reply reader of 5112 (`ALLIANCE_ITEM_SIGN`): the action and result header, checked; the
// body is read by its feature.
class AllianceItemSignReceive : public HeaderReceive {
public:
    AllianceItemSignReceive();
};

}  // namespace game
