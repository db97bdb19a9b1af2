#pragma once

#include <string>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A stored on/off switch changed (its key, as `SettingType` names it).
class ISetting : public virtual IBaseInterFace {
public:
    virtual void updateSetting(const std::string& key) = 0;
};

}  // namespace game
