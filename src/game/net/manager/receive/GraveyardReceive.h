#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5121 (`GRAVEYARD_INFO`): the action and result header, checked; the
// body is read by its feature.
class GraveyardReceive : public HeaderReceive {
public:
    GraveyardReceive();
};

}  // namespace game
