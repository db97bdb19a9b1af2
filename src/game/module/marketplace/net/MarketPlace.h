#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5106 (`ALLIANCE_MARKETPLACE`); its body's own fields come with its feature.
class MarketPlaceSendVo : public ActionSendVo {
public:
    MarketPlaceSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using MarketPlaceSend = FieldsSendOf<MarketPlaceSendVo>;

// Reply reader of 5106 (`ALLIANCE_MARKETPLACE`): the action and result header, checked; the
// body is read by its feature.
class MarketPlaceReceive : public HeaderReceive {
public:
    MarketPlaceReceive();
};

}  // namespace game
