#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "allianceAuth": one right within an alliance, keyed by the right's number (the row has no key field).
class AllianceAuthCfgVo : public DataBaseVo {
public:
    uint32_t righttype = 0;
    uint32_t rank = 0;
    std::string comment;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
