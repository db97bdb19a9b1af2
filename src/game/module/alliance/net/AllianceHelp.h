#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

#include "game/net/core/UInt64.h"

namespace game {

// Request record of 5102 (`ALLIANCE_HELP`): a help action and its 64-bit parameter.
class AllianceHelpSendVo : public ActionSendVo {
public:
    AllianceHelpSendVo();

    UInt64 i64Data1;

protected:
    void fields(SendFields& out) const override;
};

// Writes request 5102: u16 action, u16 0, two zero u32 (where the reply
// carries the contribution and its limit), U64Pair parameter; 16 bytes.
using AllianceHelpSend = FieldsSendOf<AllianceHelpSendVo>;

// Reply reader of 5102 (`ALLIANCE_HELP`): the action and result header, checked; the
// body is read by its feature.
class AllianceHelpReceive : public HeaderReceive {
public:
    AllianceHelpReceive();
};

}  // namespace game
