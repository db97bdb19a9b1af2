#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "helpInfomation": one help page, keyed by `typeId`.
class HelpInfomationCfgVo : public DataBaseVo {
public:
    uint32_t typeId = 0;
    std::string des;
    std::string title;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
