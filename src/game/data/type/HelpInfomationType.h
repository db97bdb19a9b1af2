#pragma once

#include <cstdint>
#include <memory>

#include "game/configs/database/vo/HelpInfomationCfgVo.h"

namespace game {

// The ids of the help pages, the keys of the table "helpInfomation".
class HelpInfomationType {
public:
    static constexpr uint32_t HELP_MEMBER = 100;
    static constexpr uint32_t HELP_SHOP = 101;
    static constexpr uint32_t HELP_GOODS = 102;
    static constexpr uint32_t HELP_GEMS = 103;
    static constexpr uint32_t HELP_EQUIP = 104;
    static constexpr uint32_t HELP_ARREST = 105;
    static constexpr uint32_t HELP_DAY_LOGIN = 106;

    // The help page's row, or null.
    static std::shared_ptr<const HelpInfomationCfgVo> getCfgVo(uint32_t id);
};

}  // namespace game
