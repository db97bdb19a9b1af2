#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/module/map/city/view/CityLayerBase.h"

namespace game {

class BuildDataVo;
class CityBuildName;

// The name plates of the slots (name and level), shown only while the
// player drags the map.
class CityBuildNameLayer : public CityLayerBase {
public:
    void initialize() override;

    CityBuildName* plateOf(uint32_t index) const;
    // The plate text of a record: its type's name, "Z_LV" and the level, escaped.
    static std::string plateText(const BuildDataVo& record);
    void dispose() override;

private:
    void show(CityBuildName& plate, const BuildDataVo& record);
    void updateSlot(uint32_t index);

    std::vector<std::shared_ptr<CityBuildName>> _plates;
};

}  // namespace game
