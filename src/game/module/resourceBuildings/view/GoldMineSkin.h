#pragma once

#include <cstdint>

#include "game/customUI/Skin/BuildingBaseSkin.h"

namespace game {

// The gold mine's view: the building panel alone, with no content of its
// own below the band; its help button opens the building's detail at the
// level the panel shows.
class GoldMineSkin : public BuildingBaseSkin {
public:
    GoldMineSkin();

    void setBuildingLevel(uint32_t level) override;
    void onHelp() override;

    uint32_t buildLevel() const { return _buildLevel; }
    uint32_t buildType() const { return _buildType; }

private:
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
};

}  // namespace game
