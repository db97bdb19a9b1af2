#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "armyRestrain": how one army type counters others, keyed by `type`.
class ArmyRestrainCfgVo : public DataBaseVo {
public:
    uint32_t type = 0;
    uint32_t restraintype1 = 0;
    uint32_t restraintype2 = 0;
    uint32_t restraintype3 = 0;
    uint32_t normalparam1 = 0;
    uint32_t normalparam2 = 0;
    uint32_t normalparam3 = 0;
    uint32_t stategicparam1 = 0;
    uint32_t stategicparam2 = 0;
    uint32_t stategicparam3 = 0;
    uint32_t berestraintype1 = 0;
    uint32_t berestraintype2 = 0;
    uint32_t berestraintype3 = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
