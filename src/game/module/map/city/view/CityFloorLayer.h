#pragma once

#include "engine/isolib/IsoLayer2.h"

namespace game {

// The home city's background: one picture tile per non-empty cell, all made
// at once when the cells arrive and kept; never culled, never sorted.
class CityFloorLayer : public engine::IsoLayer2 {
public:
    explicit CityFloorLayer(const std::shared_ptr<engine::IsoMap>& map);

protected:
    void initData() override;
    void checkSpriteVisibilites() override {}
};

}  // namespace game
