#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class ItemInfoReceiveVo;

// The bag changed: the end of the bag list, gains, changes, removals and
// uses, with the reply that changed it.
class IItemUpdate : public virtual IBaseInterFace {
public:
    virtual void updateBagItem(const ItemInfoReceiveVo& data) = 0;
};

}  // namespace game
