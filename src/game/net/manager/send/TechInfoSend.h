#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5093 (`TECH_INFO`): the fields of `TechInfoSendVo`, on the game connection.
class TechInfoSend : public FieldsSend {
public:
    TechInfoSend();
};

}  // namespace game
