#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "gift": one kind of alliance gift, keyed by `id` (the gift type).
class GiftCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string name;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t giftType = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
