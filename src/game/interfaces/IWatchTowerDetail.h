#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The watchtower's detail of one march arrived (WatchTowerListData).
class IWatchTowerDetail : public virtual IBaseInterFace {
public:
    virtual void updateWatchTower() = 0;
};

}  // namespace game
