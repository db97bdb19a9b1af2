#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class SearchUserReciveVo;

// The more menu's player search has been answered.
class ISearch : public virtual IBaseInterFace {
public:
    virtual void updateSearch(const SearchUserReciveVo& data) = 0;
};

}  // namespace game
