#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The bookmarks changed (PosCollectData).
class IPosCollect : public virtual IBaseInterFace {
public:
    virtual void updatePos() = 0;
};

}  // namespace game
