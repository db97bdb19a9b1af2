#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5094 (`TECH_OPERATE`): the action and result header, checked; the
// body is read by its feature.
class TechOperateReceive : public HeaderReceive {
public:
    TechOperateReceive();
};

}  // namespace game
