#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5107 (`ALLIANCE_LIST`); its body's own fields come with its feature.
class AllianceListSendVo : public ActionSendVo {
public:
    AllianceListSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceListSend = FieldsSendOf<AllianceListSendVo>;

// Reply reader of 5107 (`ALLIANCE_LIST`): the action and result header, checked; the
// body is read by its feature.
class AllianceListReceive : public HeaderReceive {
public:
    AllianceListReceive();
};

}  // namespace game
