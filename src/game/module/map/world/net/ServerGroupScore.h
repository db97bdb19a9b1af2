#pragma once

#include <cstdint>

#include "game/net/manager/FieldsSend.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/vo/ActionSendVo.h"

namespace game {

// One kingdom's score line in the cross-kingdom ranking.
struct ServerGroupScoreVo {
    int32_t nServerGroup = 0;
    int32_t nScore = 0;
};

// Request record of 5239 (`SERVER_GROUP_SCORE`); its body's own fields come with its feature.
class ServerGroupScoreSendVo : public ActionSendVo {
public:
    ServerGroupScoreSendVo();
};

// Its writer sends the record's fields in the order and widths of its layout.
using ServerGroupScoreSend = FieldsSendOf<ServerGroupScoreSendVo>;

// Reply reader of 5239 (`SERVER_GROUP_SCORE`): the action and result header, checked; the
// body is read by its feature.
class ServerGroupScoreReceive : public HeaderReceive {
public:
    ServerGroupScoreReceive();
};

}  // namespace game
