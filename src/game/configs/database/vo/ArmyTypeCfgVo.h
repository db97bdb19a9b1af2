/*
 * Holds one army type as plain public members that start at zero or empty text, so a row can be
 * created first and filled afterwards through its field table.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "armyType": one troop or trap kind, keyed by `id`; army types are numbered from 1 without gaps.
class ArmyTypeCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string catalog;
    uint32_t icon = 0;
    std::string name;
    uint32_t function_type = 0;
    uint32_t original_type = 0;
    uint32_t attack = 0;
    uint32_t def = 0;
    uint32_t life = 0;
    uint32_t speed = 0;
    uint32_t military = 0;
    uint32_t carry = 0;
    // The spend and treat groups use the same five suffixes, so a resource added to one usually
    // needs its twin in the other.
    uint32_t spendstone = 0;
    uint32_t spendwood = 0;
    uint32_t spendfood = 0;
    uint32_t spendmine = 0;
    uint32_t spendmoney = 0;
    uint32_t training_speed = 0;
    uint32_t score = 0;
    uint32_t treatstone = 0;
    uint32_t treatwood = 0;
    uint32_t treatfood = 0;
    uint32_t treatmine = 0;
    uint32_t treatmoney = 0;
    uint32_t treat_speed = 0;
    uint32_t level = 0;
    uint32_t pretechtype = 0;
    // Kept as text, unlike the numbers around it.
    std::string showrate;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
