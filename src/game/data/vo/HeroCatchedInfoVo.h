#pragma once

#include "game/data/vo/GeneralsCatchedInfoVo.h"

namespace game {

// The captivity of the player's lord hero.
class HeroCatchedInfoVo : public GeneralsCatchedInfoVo {};

}  // namespace game
