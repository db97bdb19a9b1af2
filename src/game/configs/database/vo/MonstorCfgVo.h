#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "monster": one monster (row type * 100 + level), rebel army (row level) or monster remains (row type
// * 100000 + level).
class MonstorCfgVo : public DataBaseVo {
public:
    std::string des;
    uint32_t id = 0;
    std::string name;
    uint32_t mode = 0;
    uint32_t action = 0;
    uint32_t dir = 0;
    std::string catalog;
    uint32_t icon = 0;
    uint32_t attack = 0;
    std::string itemTypes;
    int32_t offsetX = 0;
    int32_t offsetY = 0;

    const FieldTable& fieldTable() const override;

    // The item types it may drop; none for an empty text.
    std::vector<uint32_t> items() const;
};

}  // namespace game
