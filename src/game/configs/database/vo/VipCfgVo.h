/*
 * Holds the bonuses and limits of one VIP level as plain values, with numbers at 0 and texts empty
 * until the row is filled.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "vip": one VIP level, keyed by `id` (the level, from 1).
class VipCfgVo : public DataBaseVo {
public:
    // Levels start at 1, so an id of 0 marks a row that was not filled.
    uint32_t id = 0;
    std::string catalog;
    std::string icon;
    // A column of its own beside id; nothing here keeps the two equal.
    uint32_t lev = 0;
    uint32_t exp = 0;
    uint32_t addspeedbuild = 0;
    uint32_t addspeedfood = 0;
    uint32_t addspeedwood = 0;
    uint32_t addspeedstone = 0;
    uint32_t addspeedmine = 0;
    uint32_t addspeedmoney = 0;
    uint32_t viptaskcount = 0;
    uint32_t normaltaskcount = 0;
    uint32_t uniontaskcount = 0;
    uint32_t addarmyspeed = 0;
    uint32_t addforgespeed = 0;
    uint32_t addarmyattack = 0;
    uint32_t addarmydef = 0;
    uint32_t addarmylife = 0;
    uint32_t autonormaltask = 0;
    uint32_t autouniontask = 0;
    uint32_t nameeffect = 0;
    uint32_t buildQueue = 0;
    uint32_t techQueue = 0;
    uint32_t armyQueue = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
