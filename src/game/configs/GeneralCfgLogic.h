#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/configs/database/vo/GeneralCfgVo.h"

namespace game {

// Look-ups over the "generals" configuration table.
class GeneralCfgLogic {
public:
    // The first "generals" row whose `generalType` is `generalType`, or null.
    static std::shared_ptr<const GeneralCfgVo> getGeneralInfoByType(uint32_t generalType);
    // The card and portrait image of a row: `calog`, "/", `icon` and ".img".
    static std::string cardUrl(const GeneralCfgVo& row);
};

}  // namespace game
