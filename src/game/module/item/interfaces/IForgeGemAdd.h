#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class ItemInfoReceiveVo;

// Items came into the bag: the gem lists redraw, with the reply that brought them.
class IForgeGemAdd : public virtual IBaseInterFace {
public:
    virtual void updateAdd(const ItemInfoReceiveVo& data) = 0;
};

}  // namespace game
