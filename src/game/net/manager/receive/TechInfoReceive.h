#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5093 (`TECH_INFO`): the action and result header, checked; the
// body is read by its feature.
class TechInfoReceive : public HeaderReceive {
public:
    TechInfoReceive();
};

}  // namespace game
