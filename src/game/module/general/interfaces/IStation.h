#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The station state of the general changed; the station views redraw from StationButton's state.
class IStation : public virtual IBaseInterFace {
public:
    virtual void updateState() = 0;
};

}  // namespace game
