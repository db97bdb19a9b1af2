#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class AllianceProfileReceiveVo;

// An alliance's profile arrived.
class IAllianceProfile : public virtual IBaseInterFace {
public:
    virtual void updateProfile(const AllianceProfileReceiveVo& record) = 0;
};

}  // namespace game
