#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5226 (`POS_COLLECT`); its body's own fields come with its feature.
class PosCollectSendVo : public ActionSendVo {
public:
    PosCollectSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using PosCollectInfoSend = FieldsSendOf<PosCollectSendVo>;

// Reply reader of 5226 (`POS_COLLECT`): the action and result header, checked; the
// body is read by its feature.
class PosCollectInfoReceive : public HeaderReceive {
public:
    PosCollectInfoReceive();
};

}  // namespace game
