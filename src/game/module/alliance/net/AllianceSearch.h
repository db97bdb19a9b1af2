#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5085 (`ALLIANCE_SEARCH_INFO`); its body's own fields come with its feature.
class AllianceSearchSendVo : public ActionSendVo {
public:
    AllianceSearchSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceSearchSend = FieldsSendOf<AllianceSearchSendVo>;

// Reply reader of 5085 (`ALLIANCE_SEARCH_INFO`): the action and result header, checked; the
// body is read by its feature.
class AllianceSearchReceive : public HeaderReceive {
public:
    AllianceSearchReceive();
};

}  // namespace game
