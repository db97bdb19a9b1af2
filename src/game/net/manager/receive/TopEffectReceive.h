#pragma once

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5233 (`TOP_EFFECT`): the action and result header, checked; the
// body is read by its feature.
class TopEffectReceive : public HeaderReceive {
public:
    TopEffectReceive();
};

}  // namespace game
