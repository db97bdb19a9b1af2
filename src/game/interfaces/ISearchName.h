#pragma once

#include <memory>
#include <vector>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// A record of the stores, which lie above the interfaces: its users include it.
class UserNameInfo;

// A search by name has been answered: the players found, in reply order.
class ISearchName : public virtual IBaseInterFace {
public:
    virtual void update(const std::vector<std::shared_ptr<UserNameInfo>>& players) = 0;
};

}  // namespace game
