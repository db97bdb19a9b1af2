#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5139 (`GENERALS_LIST`): the action and result header, checked; the
// body is read by its feature.
class GeneralsListReceive : public HeaderReceive {
public:
    GeneralsListReceive();
};

}  // namespace game
