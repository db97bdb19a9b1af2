#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// Chat views: the room list or the friend overview changed.
class IRoom : public virtual IBaseInterFace {
public:
    virtual void update() = 0;
};

}  // namespace game
