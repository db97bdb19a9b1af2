#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5121 (`GRAVEYARD_INFO`); its body's own fields come with its feature.
class GraveyardSendVo : public ActionSendVo {
public:
    GraveyardSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using GraveyardSend = FieldsSendOf<GraveyardSendVo>;

// Reply reader of 5121 (`GRAVEYARD_INFO`): the action and result header, checked; the
// body is read by its feature.
class GraveyardReceive : public HeaderReceive {
public:
    GraveyardReceive();
};

}  // namespace game
