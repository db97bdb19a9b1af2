#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5109 (`ALLIANCE_MAIN`); its body's own fields come with its feature.
class AllianceMainSendVo : public ActionSendVo {
public:
    AllianceMainSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceMainSend = FieldsSendOf<AllianceMainSendVo>;

// Reply reader of 5109 (`ALLIANCE_MAIN`): the action and result header, checked; the
// body is read by its feature.
class AllianceMainReceive : public HeaderReceive {
public:
    AllianceMainReceive();
};

}  // namespace game
