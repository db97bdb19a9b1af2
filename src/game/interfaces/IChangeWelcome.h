#pragma once

#include <string>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The welcome text of a chat room or of the alliance room arrived: after a
// set (`afterSet`) or a query.
class IChangeWelcome : public virtual IBaseInterFace {
public:
    virtual void update(const std::string& text, bool afterSet) = 0;
};

}  // namespace game
