#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class ItemInfoReceiveVo;

// An item left the bag: the gem lists redraw, with the reply that removed it.
class IForgeGemRem : public virtual IBaseInterFace {
public:
    virtual void updateRem(const ItemInfoReceiveVo& data) = 0;
};

}  // namespace game
