/*
 * Finds the level rows of buildings and adds up their effect values over the home city's records.
 * The training size builds on that sum and scales it by the total percentage from
 * InformationLogic.
 */
#include "game/common/BuildEffectLogic.h"

#include <algorithm>
#include <cmath>

#include "game/common/InformationLogic.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/BuildType.h"

namespace game {

namespace {

// Effects read here.
constexpr uint32_t TRAINING_TROOPS = 2054;
constexpr uint32_t TRAINING_PERCENT = 2055;

}  // namespace

std::shared_ptr<const BuildUplevCfgVo> BuildEffectLogic::getBuildLevelData(uint32_t type, uint32_t level) {
    auto data = MyStaticData::current();
    // Type 12 at level 5 reads row 1205. Levels must stay below 100, or the key runs into the next
    // type's rows. Widening the type first keeps the product from wrapping at 32 bits.
    return data ? data->buildUplev.get(int64_t{type} * 100 + level) : nullptr;
}

std::array<std::pair<uint32_t, uint32_t>, 5> BuildEffectLogic::effectPairs(const BuildUplevCfgVo& row) {
    return {{{row.effecttype1, row.effectvalue1},
             {row.effecttype2, row.effectvalue2},
             {row.effecttype3, row.effectvalue3},
             {row.effecttype4, row.effectvalue4},
             {row.effecttype5, row.effectvalue5}}};
}

uint32_t BuildEffectLogic::getBuildTypeAddEffctNum(uint32_t buildType, uint32_t effectType, bool isAdd) {
    if (!CityData::cityDataFull) return 0;
    uint32_t result = 0;
    for (const BuildDataVo& build : CityData::cityDataFull->buildData) {
        if (build.type != buildType) continue;
        auto row = getBuildLevelData(build.type, build.level);
        if (!row) continue;
        // One row may hold the effect in several pairs, and several buildings may share the type:
        // values 10 and 20 give 30 when adding, else 20.
        for (const auto& [type, value] : effectPairs(*row))
            if (type == effectType) result = isAdd ? result + value : value;
    }
    return result;
}

uint32_t BuildEffectLogic::getTrainingArmyNum() {
    const uint64_t trained = getBuildTypeAddEffctNum(BuildType::BARRACKS, TRAINING_TROOPS);
    // The percentage in hundredths, so that the product is exact before it is cut.
    const int64_t percent = std::llround(InformationLogic::getTotalEffevtValue(TRAINING_PERCENT) * 100);
    // A total of 12.5 percent gives 1250 and a factor of 11250, so 33 troops become 37, the
    // fraction being cut. The floor of 0 keeps a malus beyond 100 percent from turning into a huge
    // unsigned number.
    const int64_t factor = std::max<int64_t>(0, 10000 + percent);
    return static_cast<uint32_t>(trained * static_cast<uint64_t>(factor) / 10000);
}

}  // namespace game
