#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class UserProfileInfoReceiveVo;

// A player's profile arrived (5115).
class IInformation : public virtual IBaseInterFace {
public:
    virtual void updateInformation(const UserProfileInfoReceiveVo& info) = 0;
};

}  // namespace game
