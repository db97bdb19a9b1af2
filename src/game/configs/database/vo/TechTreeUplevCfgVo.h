/*
 * Holds the requirements, costs and gains of one research level as plain numbers that start at 0.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "techTreeUplev": one level of one research; key and `id` are `techId` * 100 + `level`.
class TechTreeUplevCfgVo : public DataBaseVo {
public:
    // Research 12 at level 3 has id 1203. Levels must stay below 100: level 100 of research 12
    // would give 1300, which belongs to research 13.
    uint32_t id = 0;
    uint32_t techId = 0;
    uint32_t level = 0;
    uint32_t reqschoollevel = 0;
    uint32_t pretype1 = 0;
    uint32_t pretypelevel1 = 0;
    uint32_t pretype2 = 0;
    uint32_t pretypelevel2 = 0;
    uint32_t pretype3 = 0;
    uint32_t pretypelevel3 = 0;
    uint32_t spendmoney = 0;
    uint32_t spendstone = 0;
    uint32_t spendwood = 0;
    uint32_t spendfood = 0;
    uint32_t spendmine = 0;
    uint32_t usertime = 0;
    uint32_t awardexp = 0;
    uint32_t awardscore = 0;
    uint32_t effecttype = 0;
    uint32_t effectvalue = 0;
    uint32_t showValue = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
