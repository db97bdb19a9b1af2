#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The gift packs or recharge goals changed, or a query of them ended; the pack views refresh only while the
// application is in the foreground.
class IPayGift : public virtual IBaseInterFace {
public:
    virtual void updateGift() = 0;
};

}  // namespace game
