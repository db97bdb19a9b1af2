/*
 * Declares the row of one general as plain public fields that start at zero or empty, with a field
 * table describing them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "generals": one general, keyed by `id`; found by `generalType`.
class GeneralCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t generalType = 0;
    uint32_t fragmentType = 0;
    uint32_t fragmentComposeNum = 0;
    uint32_t index = 0;
    std::string name;
    std::string des;
    // fieldTable() names this member with the same spelling, so both change together.
    std::string calog;
    // Text here, unlike the numeric `icon` of the item and gift rows.
    std::string icon;
    uint32_t star = 0;
    uint32_t maxStar = 0;
    uint32_t level = 0;
    uint32_t maxLevel = 0;
    uint32_t needMoney = 0;
    uint32_t rankLev = 0;
    uint32_t starProp1 = 0;
    uint32_t starProp2 = 0;
    uint32_t starProp3 = 0;
    uint32_t starProp4 = 0;
    uint32_t starProp5 = 0;
    uint32_t from = 0;
    uint32_t fromLev = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
