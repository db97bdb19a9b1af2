#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5111 (`ALLIANCE_REQUEST_LIST`); its body's own fields come with its feature.
class AllianceRequestListSendVo : public ActionSendVo {
public:
    AllianceRequestListSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceRequestListSend = FieldsSendOf<AllianceRequestListSendVo>;

// Reply reader of 5111 (`ALLIANCE_REQUEST_LIST`): the action and result header, checked; the
// body is read by its feature.
class AllianceRequestListReceive : public HeaderReceive {
public:
    AllianceRequestListReceive();
};

}  // namespace game
