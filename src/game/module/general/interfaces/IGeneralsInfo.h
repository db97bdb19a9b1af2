#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class GeneralsInfoReceiveVo;

// One general's detail record arrived; the general card keeps it.
class IGeneralsInfo : public virtual IBaseInterFace {
public:
    virtual void updateGeneralsInfo(const GeneralsInfoReceiveVo& vo) = 0;
};

}  // namespace game
