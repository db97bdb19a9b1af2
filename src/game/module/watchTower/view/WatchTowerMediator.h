#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class WatchTowerSkin;

// The watchtower's building panel: the common building panel over
// `WatchTowerSkin`. Its red button stays disabled whatever the building
// does: the watchtower is neither demolished nor its job cancelled here.
class WatchTowerMediator : public BuildingMediator {
public:
    WatchTowerMediator();
    explicit WatchTowerMediator(std::shared_ptr<WatchTowerSkin> view);

    void setBuildingData(BuildDataVo* value) override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<WatchTowerSkin>& towerView() const { return _towerView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

private:
    std::shared_ptr<WatchTowerSkin> _towerView;
};

}  // namespace game
