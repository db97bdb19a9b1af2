#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The gift-pack lists: refresh their offers.
class IPayGift : public virtual IBaseInterFace {
public:
    virtual void updateGift() = 0;
};

}  // namespace game
