#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5083 (`STATISTICS_DATA`); its body's own fields come with its feature.
class StatisticsInfoSendVo : public ActionSendVo {
public:
    StatisticsInfoSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using StatisticsInfoSend = FieldsSendOf<StatisticsInfoSendVo>;

// Reply reader of 5083 (`STATISTICS_DATA`): the action and result header, checked; the
// body is read by its feature.
class StatisticsInfoReceive : public HeaderReceive {
public:
    StatisticsInfoReceive();
};

}  // namespace game
