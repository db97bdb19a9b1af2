#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5102 (`ALLIANCE_HELP`); its body's own fields come with its feature.
class AllianceHelpSendVo : public ActionSendVo {
public:
    AllianceHelpSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using AllianceHelpSend = FieldsSendOf<AllianceHelpSendVo>;

// Reply reader of 5102 (`ALLIANCE_HELP`): the action and result header, checked; the
// body is read by its feature.
class AllianceHelpReceive : public HeaderReceive {
public:
    AllianceHelpReceive();
};

}  // namespace game
