#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// What the alliance views tell the join-alliance award, which lives in a
// feature that shows their rows and so may not be included by them.
class IAllianceJoinAward : public virtual IBaseInterFace {
public:
    // The server refused a list of alliances: none is on its way any more.
    virtual void allianceListRefused() = 0;
    // The alliance panel opened for a player without an alliance while the award waits.
    virtual void showJoinBenefits() = 0;
};

}  // namespace game
