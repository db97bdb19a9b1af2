#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "titleoperation": one title that the king can grant, keyed by `id`; id 95 is the king's own title.
class TitleOperationCfgVo : public DataBaseVo {
public:
    uint32_t id = 0;
    std::string name;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t number = 0;
    uint32_t effecttype1 = 0;
    uint32_t effecttype2 = 0;
    uint32_t effecttype3 = 0;
    uint32_t effecttype4 = 0;
    uint32_t effecttype5 = 0;
    uint32_t effecttype6 = 0;
    uint32_t effecttype7 = 0;
    uint32_t effecttype8 = 0;
    uint32_t effectvalue1 = 0;
    uint32_t effectvalue2 = 0;
    uint32_t effectvalue3 = 0;
    uint32_t effectvalue4 = 0;
    uint32_t effectvalue5 = 0;
    uint32_t effectvalue6 = 0;
    uint32_t effectvalue7 = 0;
    uint32_t effectvalue8 = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
