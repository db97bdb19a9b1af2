#pragma once

#include <string>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The name the city and the hero share has changed.
class IChangeName : public virtual IBaseInterFace {
public:
    virtual void update(const std::string& name) = 0;
};

}  // namespace game
