#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// Broadcast on logout and on a move to another server: clear every piece of
// account state, including "already requested" flags, pending requests and timers.
// During a move `CommonNet::isServerMove` is set: state of the sign-in itself stays.
class IDataDispose : public virtual IBaseInterFace {
public:
    virtual void dataDispose() = 0;
};

}  // namespace game
