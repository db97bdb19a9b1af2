#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5138 (`GENERALS_INFO`): the action and result header, checked; the
// body is read by its feature.
class GeneralsInfoReceive : public HeaderReceive {
public:
    GeneralsInfoReceive();
};

}  // namespace game
