#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5101 (`ALLIANCE_MEMBER_INFO`); its body's own fields come with its feature.
class AllianceMemberSendVo : public ActionSendVo {
public:
    AllianceMemberSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceMemberInfoSend = FieldsSendOf<AllianceMemberSendVo>;

// Reply reader of 5101 (`ALLIANCE_MEMBER_INFO`): the action and result header, checked; the
// body is read by its feature.
class AllianceMemberInfoReceive : public HeaderReceive {
public:
    AllianceMemberInfoReceive();
};

}  // namespace game
