#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5137 (`TAVERN`); its body's own fields come with its feature.
class TavernSendVo : public ActionSendVo {
public:
    TavernSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using TavernSend = FieldsSendOf<TavernSendVo>;

// Reply reader of 5137 (`TAVERN`): the action and result header, checked; the
// body is read by its feature.
class TavernReceive : public HeaderReceive {
public:
    TavernReceive();
};

}  // namespace game
