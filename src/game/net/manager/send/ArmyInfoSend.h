#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5086 (`ARMY_INFO`): the fields of `ArmyInfoSendVo`, on the game connection.
class ArmyInfoSend : public FieldsSend {
public:
    ArmyInfoSend();
};

}  // namespace game
