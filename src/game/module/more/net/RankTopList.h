#pragma once

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// Request record of 5124 (`RANK_TOPLIST_INFO`); its body's own fields come with its feature.
class RankTopListSendVo : public ActionSendVo {
public:
    RankTopListSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using RankTopListSend = FieldsSendOf<RankTopListSendVo>;

// Reply reader of 5124 (`RANK_TOPLIST_INFO`): the action and result header, checked; the
// body is read by its feature.
class RankTopListReceive : public HeaderReceive {
public:
    RankTopListReceive();
};

}  // namespace game
