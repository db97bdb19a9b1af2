#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/BuildingBaseSkin.h"

namespace game {

class WarRoomTabView;

// The war room's panel view under the building band: the alliance's
// attack and defence rallies under two tabs.
class WarRoomSkin : public BuildingBaseSkin {
public:
    WarRoomSkin();
    ~WarRoomSkin() override;

    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    uint32_t buildLevel() const { return _buildLevel; }
    void onHelp() override;

    const std::shared_ptr<WarRoomTabView>& rallies() const { return _rallies; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _buildLevel = 0;
    std::shared_ptr<WarRoomTabView> _rallies;
};

}  // namespace game
