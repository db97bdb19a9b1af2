#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "internationalMoney": the prices of the offers in one currency, keyed by `id` (the currency flag).
class InternationalMoneyCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    uint32_t country = 0;
    std::string SC;
    std::string value;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
