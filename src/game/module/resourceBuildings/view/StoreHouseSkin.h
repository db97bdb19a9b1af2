#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/customUI/Skin/BuildingBaseSkin.h"

namespace engine {
class JScrollContainer;
}

namespace game {

class TitleIconText;

// The storehouse's view under the building band: what it protects of each
// resource, coins too at its last level. The rows are built once, at the
// first level the view gets: a level-up while the panel is open changes
// them only when it is opened again.
class StoreHouseSkin : public BuildingBaseSkin {
public:
    // The level at which the storehouse protects coins too.
    static constexpr uint32_t COIN_LEVEL = 21;

    StoreHouseSkin();
    ~StoreHouseSkin() override;

    void setBuildLevel(uint32_t value);
    void setBuildType(uint32_t value) { _buildType = value; }
    void onHelp() override;

    const std::vector<std::shared_ptr<TitleIconText>>& rows() const { return _rows; }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _buildLevel = 0;
    uint32_t _buildType = 0;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::vector<std::shared_ptr<TitleIconText>> _rows;
};

}  // namespace game
