#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5110 (`ALLIANCE_MEMBER_LIST`); its body's own fields come with its feature.
class AllianceMemberListSendVo : public ActionSendVo {
public:
    AllianceMemberListSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceMemberListSend = FieldsSendOf<AllianceMemberListSendVo>;

// Reply reader of 5110 (`ALLIANCE_MEMBER_LIST`): the action and result header, checked; the
// body is read by its feature.
class AllianceMemberListReceive : public HeaderReceive {
public:
    AllianceMemberListReceive();
};

}  // namespace game
