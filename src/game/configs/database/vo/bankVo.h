#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "Bank": one deposit term of the bank, keyed by `id`.
class bankVo : public DataBaseVo {
public:
    uint32_t id = 0;
    int32_t horizon = 0;
    int32_t base_tate = 0;
    std::string icon;
    std::string catalog;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
