#pragma once

#include "game/net/manager/FieldsSend.h"

namespace game {

// Request writer of 5095 (`HERO_INFO`): the fields of `HeroInfoSendVo`, on the game connection.
class HeroInfoSend : public FieldsSend {
public:
    HeroInfoSend();
};

}  // namespace game
