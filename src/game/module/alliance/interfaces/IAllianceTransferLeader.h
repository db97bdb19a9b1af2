#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The member list or the lead changed.
class IAllianceTransferLeader : public virtual IBaseInterFace {
public:
    virtual void updateTransfer() = 0;
};

}  // namespace game
