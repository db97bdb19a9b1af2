#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// Chat views: the messages of a channel (and room or friend id) changed.
class IChat : public virtual IBaseInterFace {
public:
    virtual void update(uint32_t type, uint32_t id) = 0;
};

}  // namespace game
