#pragma once

#include <string>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A switch of the settings panel has been turned; the argument is its store key.
class ISetting : public virtual IBaseInterFace {
public:
    virtual void updateSetting(const std::string& key) = 0;
};

}  // namespace game
