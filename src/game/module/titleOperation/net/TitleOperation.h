#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5129 (`TITLE_OPERATION`); its body's own fields come with its feature.
class TitleOperationSendVo : public ActionSendVo {
public:
    TitleOperationSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using TitleOperationSend = FieldsSendOf<TitleOperationSendVo>;

// Reply reader of 5129 (`TITLE_OPERATION`): the action and result header, checked; the
// body is read by its feature.
class TitleOperationReceive : public HeaderReceive {
public:
    TitleOperationReceive();
};

}  // namespace game
