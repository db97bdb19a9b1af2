#pragma once

#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// Chat views: the member list of that room changed.
class IRoomList : public virtual IBaseInterFace {
public:
    virtual void updateRoomList(uint32_t roomId) = 0;
};

}  // namespace game
