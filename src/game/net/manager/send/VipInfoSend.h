#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5021 (`VIP_INFO`): the fields of `VIPSendVo`, on the game connection.
class VipInfoSend : public FieldsSend {
public:
    VipInfoSend();
};

}  // namespace game
