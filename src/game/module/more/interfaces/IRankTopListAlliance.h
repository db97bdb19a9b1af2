#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class RankTopListReceiveVo;

// The overview of the alliance rankings (the leader of each) has arrived.
class IRankTopListAlliance : public virtual IBaseInterFace {
public:
    virtual void updateAllianceRank(const RankTopListReceiveVo& data) = 0;
};

}  // namespace game
