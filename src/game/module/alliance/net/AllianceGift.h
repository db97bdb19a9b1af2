#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5103 (`ALLIANCE_GIFT`); its body's own fields come with its feature.
class AllianceGiftSendVo : public ActionSendVo {
public:
    AllianceGiftSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceGiftSend = FieldsSendOf<AllianceGiftSendVo>;

// Reply reader of 5103 (`ALLIANCE_GIFT`): the action and result header, checked; the
// body is read by its feature.
class AllianceGiftReceive : public HeaderReceive {
public:
    AllianceGiftReceive();
};

}  // namespace game
