#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class AllianceMemberReceiveVo;

// A membership operation was answered (an application, a handover, and actions without their own view).
class IAllianceMemberInfo : public virtual IBaseInterFace {
public:
    virtual void updateInfo(const AllianceMemberReceiveVo* record) = 0;
};

}  // namespace game
