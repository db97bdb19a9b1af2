#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class MiniItemsReceiveVo;

// A small-item reply has arrived: a mail's items, a ranking's prizes, a
// signature; every view that waits for one is told, whichever asked.
class IMiniItems : public virtual IBaseInterFace {
public:
    virtual void updateMiniItems(const MiniItemsReceiveVo& data) = 0;
};

}  // namespace game
