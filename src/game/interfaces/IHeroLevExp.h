#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class SmallActionReceiveVo;

// The hero's level values arrived; called before the hero record takes them, so the values are read from the
// reply record.
class IHeroLevExp : public virtual IBaseInterFace {
public:
    virtual void updateLev(const SmallActionReceiveVo& vo) = 0;
};

}  // namespace game
