#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5230 (`MUT_SERVER_LIST`); its body's own fields come with its feature.
class ServerListSendVo : public ActionSendVo {
public:
    ServerListSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ServerListSend = FieldsSendOf<ServerListSendVo>;

// Reply reader of 5230 (`MUT_SERVER_LIST`): the action and result header, checked; the
// body is read by its feature.
class ServerListReceive : public HeaderReceive {
public:
    ServerListReceive();
};

}  // namespace game
