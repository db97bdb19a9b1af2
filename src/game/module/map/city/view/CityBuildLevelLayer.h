#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/module/map/city/view/CityLayerBase.h"

namespace game {

class BuildDataVo;
class CityLevel;

// The level badge of every slot but the cemetery, altar and prison, hidden
// over empty plots.
class CityBuildLevelLayer : public CityLayerBase {
public:
    void initialize() override;

    CityLevel* badgeOf(uint32_t index) const;
    void dispose() override;

private:
    void show(CityLevel& badge, const BuildDataVo& record);
    void updateSlot(uint32_t index);

    std::vector<std::shared_ptr<CityLevel>> _badges;
};

}  // namespace game
