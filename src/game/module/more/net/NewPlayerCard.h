#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5010 (`NEW_PLAYER_CARD`); its body's own fields come with its feature.
class NewPlayerCardSendVo : public ActionSendVo {
public:
    NewPlayerCardSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using NewPlayerCardSend = FieldsSendOf<NewPlayerCardSendVo>;

// Reply reader of 5010 (`NEW_PLAYER_CARD`): the action and result header, checked; the
// body is read by its feature.
class NewPlayerCardReceive : public HeaderReceive {
public:
    NewPlayerCardReceive();
};

}  // namespace game
