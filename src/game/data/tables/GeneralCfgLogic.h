#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/configs/database/vo/GeneralUpLevCfgVo.h"

namespace game {

// Look-ups over the "generals" and "generalUplev" configuration tables.
class GeneralCfgLogic {
public:
    // The first "generals" row whose `generalType` is `generalType`, or null.
    static std::shared_ptr<const GeneralCfgVo> getGeneralInfoByType(uint32_t generalType);
    // The "generalUplev" row of that general type and level, or null.
    static std::shared_ptr<const GeneralUpLevCfgVo> getGeneralUpInfoBy(uint32_t generalType, uint32_t level);
    // The card and portrait image of a row: `calog`, "/", `icon` and ".img";
    // "" when that address would leave the asset folders.
    static std::string cardUrl(const GeneralCfgVo& row);
};

}  // namespace game
