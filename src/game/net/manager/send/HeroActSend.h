#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5122 (`HERO_ACT_INFO`): the fields of `HeroActSendVo`, on the game connection.
class HeroActSend : public FieldsSend {
public:
    HeroActSend();
};

}  // namespace game
