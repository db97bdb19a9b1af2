#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "pay": one top-up offer, keyed by `payId`.
class PayCfgVo : public DataBaseVo {
public:
    uint32_t payId = 0;
    std::string name;
    std::string des;
    std::string catalog;
    uint32_t icon = 0;
    std::string boxCatalog;
    uint32_t boxIcon = 0;
    uint32_t multiply = 0;
    std::string addinfo;
    uint32_t moneyNum = 0;
    uint32_t percent = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
