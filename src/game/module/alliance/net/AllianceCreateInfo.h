#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5100 (`ALLIANCE_CREATE`); its body's own fields come with its feature.
class AllianceCreateSendVo : public ActionSendVo {
public:
    AllianceCreateSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceCreateInfoSend = FieldsSendOf<AllianceCreateSendVo>;

// Reply reader of 5100 (`ALLIANCE_CREATE`): the action and result header, checked; the
// body is read by its feature.
class AllianceCreateInfoReceive : public HeaderReceive {
public:
    AllianceCreateInfoReceive();
};

}  // namespace game
