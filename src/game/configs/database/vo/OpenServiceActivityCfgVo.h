#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "openServiceActivity": kept by the store and read by nobody, keyed by `id`.
class OpenServiceActivityCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t actionid = 0;
    uint32_t params = 0;
    uint32_t typeId = 0;
    std::string name;
    std::string conditionName;
    std::string des;
    uint32_t conditiontype = 0;
    uint32_t conditionid = 0;
    uint32_t conditiondata = 0;
    uint32_t endVisible = 0;
    uint32_t maskstateid = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
