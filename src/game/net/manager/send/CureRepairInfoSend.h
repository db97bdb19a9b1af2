#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5091 (`CURE_REPAIR_INFO`): the fields of `CureRepairInfoSendVo`, on the game connection.
class CureRepairInfoSend : public FieldsSend {
public:
    CureRepairInfoSend();
};

}  // namespace game
