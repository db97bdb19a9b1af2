#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/BuildingBaseSkin.h"

namespace game {

class WatchTowerPage;

// The watchtower's panel view under the building band: the list of
// marches heading for the city. Opening it asks the server for that list
// and stops the city alarm, which then lets the answer's own alarm pass.
class WatchTowerSkin : public BuildingBaseSkin {
public:
    WatchTowerSkin();
    ~WatchTowerSkin() override;

    // The watchtower level last handed to a watchtower panel of this login;
    // the list and the march detail reveal by it.
    static uint32_t watchTowerLev();
    static void setWatchTowerLev(uint32_t value);

    void setBuildLevel(uint32_t value);
    void setBuildType(uint32_t value) { _buildType = value; }
    uint32_t buildLevel() const { return _buildLevel; }
    uint32_t buildType() const { return _buildType; }
    void onHelp() override;

    const std::shared_ptr<WatchTowerPage>& page() const { return _page; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    std::shared_ptr<WatchTowerPage> _page;
};

}  // namespace game
