#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class AllianceMainReceiveVo;

// The own alliance's main page arrived.
class IAllianceMain : public virtual IBaseInterFace {
public:
    virtual void update(const AllianceMainReceiveVo* record) = 0;
};

}  // namespace game
