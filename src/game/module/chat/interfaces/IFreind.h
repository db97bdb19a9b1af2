#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// Chat views: the friend lists changed.
class IFreind : public virtual IBaseInterFace {
public:
    virtual void updateFriend() = 0;
};

}  // namespace game
