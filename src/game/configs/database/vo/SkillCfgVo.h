#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "skilltype": one skill of the hero's skill trees, keyed by `id`.
class SkillCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t typeid_ = 0;  // "typeid" in the file
    std::string name;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t skilltype = 0;
    uint32_t spendpoint = 0;
    uint32_t effecttype = 0;
    uint32_t effectvalue = 0;
    uint32_t pretype1 = 0;
    uint32_t prelev1 = 0;
    uint32_t pretype2 = 0;
    uint32_t prelev2 = 0;
    uint32_t pretype3 = 0;
    uint32_t prelev3 = 0;
    std::string des;
    uint32_t showtype = 0;
    uint32_t row = 0;
    uint32_t col = 0;
    std::string arrows;
    uint32_t maxlevel = 0;

    const FieldTable& fieldTable() const override;

    // The links to the next skills: ","-separated entries of "_"-separated numbers.
    std::vector<std::vector<uint32_t>> lines() const;
};

}  // namespace game
