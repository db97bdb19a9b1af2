#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The map stopped: the layers drop what they show.
class ICountryClear : public virtual IBaseInterFace {
public:
    virtual void clearCountry() = 0;
};

}  // namespace game
