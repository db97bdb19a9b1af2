#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5098 (`CentralCityChangeName`); its body's own fields come with its feature.
class CentralCitySendVo : public ActionSendVo {
public:
    CentralCitySendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using CentralCitySend = FieldsSendOf<CentralCitySendVo>;

// Reply reader of 5098 (`CentralCityChangeName`): the action and result header, checked; the
// body is read by its feature.
class CentralCityReceice : public HeaderReceive {
public:
    CentralCityReceice();
};

}  // namespace game
