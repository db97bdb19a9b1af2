#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The member store changed.
class IAllianceMemberList : public virtual IBaseInterFace {
public:
    virtual void updateMember() = 0;
};

}  // namespace game
