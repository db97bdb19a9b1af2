#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5113 (`ALLIANCE_PROFILE`); its body's own fields come with its feature.
class AllianceProfileSendVo : public ActionSendVo {
public:
    AllianceProfileSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceProfileSend = FieldsSendOf<AllianceProfileSendVo>;

// Reply reader of 5113 (`ALLIANCE_PROFILE`): the action and result header, checked; the
// body is read by its feature.
class AllianceProfileReceive : public HeaderReceive {
public:
    AllianceProfileReceive();
};

}  // namespace game
