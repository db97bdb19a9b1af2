#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class RankTopListReceiveVo;

// The overview of the player rankings (the leader of each) has arrived.
class IRankTopList : public virtual IBaseInterFace {
public:
    virtual void updateUser(const RankTopListReceiveVo& data) = 0;
};

}  // namespace game
