#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A badge count changed (the server's counters, or an unread chat count).
class IGamesTips : public virtual IBaseInterFace {
public:
    virtual void updateGameTips() = 0;
};

}  // namespace game
