#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The gift packs or recharge goals changed, or a query of them ended (also
// the platform's gift refresh): the gift-pack views refresh their offers.
class IPayGift : public virtual IBaseInterFace {
public:
    virtual void updateGift() = 0;
};

}  // namespace game
