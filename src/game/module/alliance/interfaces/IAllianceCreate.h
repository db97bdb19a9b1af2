#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class AllianceCreateReceiveVo;

// An alliance settings reply arrived (every action but the announcement and the chat welcome).
class IAllianceCreate : public virtual IBaseInterFace {
public:
    virtual void update(const AllianceCreateReceiveVo* record) = 0;
};

}  // namespace game
