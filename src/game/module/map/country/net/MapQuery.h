#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5205 (`MAP_QUERY`); its body's own fields come with its feature.
class MapQuerySendVo : public ActionSendVo {
public:
    MapQuerySendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using MapQuerySend = FieldsSendOf<MapQuerySendVo>;

// Reply reader of 5205 (`MAP_QUERY`): the action and result header, checked; the
// body is read by its feature.
class MapQueryReceive : public HeaderReceive {
public:
    MapQueryReceive();
};

}  // namespace game
