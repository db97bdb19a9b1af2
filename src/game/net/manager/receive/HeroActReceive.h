#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5122 (`HERO_ACT_INFO`): the action and result header, checked; the
// body is read by its feature.
class HeroActReceive : public HeaderReceive {
public:
    HeroActReceive();
};

}  // namespace game
