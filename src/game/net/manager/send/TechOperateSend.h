#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5094 (`TECH_OPERATE`): the fields of `TechOperateSendVo`, on the game connection.
class TechOperateSend : public FieldsSend {
public:
    TechOperateSend();
};

}  // namespace game
