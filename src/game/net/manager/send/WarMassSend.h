#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5214 (`WAR_MASS`): the fields of `WarMassSendVo`, on the game connection.
class WarMassSend : public FieldsSend {
public:
    WarMassSend();
};

}  // namespace game
