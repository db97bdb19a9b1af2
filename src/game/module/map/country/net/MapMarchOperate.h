#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5207 (`MAP_MARCH_OPERATE`); its body's own fields come with its feature.
class MapMarchOperateSendVo : public ActionSendVo {
public:
    MapMarchOperateSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using MapMarchOperateSend = FieldsSendOf<MapMarchOperateSendVo>;

// Reply reader of 5207 (`MAP_MARCH_OPERATE`): the action and result header, checked; the
// body is read by its feature.
class MapMarchOperateReceive : public HeaderReceive {
public:
    MapMarchOperateReceive();
};

}  // namespace game
