#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5095 (`HERO_INFO`): the action and result header, checked; the
// body is read by its feature.
class HeroInfoReceive : public HeaderReceive {
public:
    HeroInfoReceive();
};

}  // namespace game
