#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5233 (`TOP_EFFECT`); its body's own fields come with its feature.
class TopEffectSendVo : public ActionSendVo {
public:
    TopEffectSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using TopEffectSend = FieldsSendOf<TopEffectSendVo>;

// Reply reader of 5233 (`TOP_EFFECT`): the action and result header, checked; the
// body is read by its feature.
class TopEffectReceive : public HeaderReceive {
public:
    TopEffectReceive();
};

}  // namespace game
