#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace game {

class BuildUplevCfgVo;

// The effects of the home city's building levels that the city, its panels
// and the building detail pop-up read: the level rows of "buildUplev", their
// effect pairs and the sums over the records of `CityData::cityDataFull`.
// Without a city or a row every answer is 0 or null.
class BuildEffectLogic {
public:
    // The row under type * 100 + level.
    static std::shared_ptr<const BuildUplevCfgVo> getBuildLevelData(uint32_t type, uint32_t level);
    // The five (effect type, value) pairs of a level row.
    static std::array<std::pair<uint32_t, uint32_t>, 5> effectPairs(const BuildUplevCfgVo& row);
    // The raw sum of an effect over the records of one type (`isAdd` false:
    // the last matching value); the altar always counts.
    static uint32_t getBuildTypeAddEffctNum(uint32_t buildType, uint32_t effectType, bool isAdd = true);
    // Troops trained at once: the barracks' effect 2054 raised by the total
    // percent of effect 2055.
    static uint32_t getTrainingArmyNum();
};

}  // namespace game
