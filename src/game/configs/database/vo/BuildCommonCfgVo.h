/*
 * Holds what is common to all levels of a building type, with each member starting at zero or
 * empty text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "buildCommon": one building type, keyed by `type`.
class BuildCommonCfgVo : public DataBaseVo {
public:
    uint32_t type = 0;
    std::string buildIcon;
    // The positions are signed, unlike the other numbers here, so they can be negative.
    int32_t offsetsX = 0;
    int32_t offsetsY = 0;
    int32_t flagX = 0;
    int32_t flagY = 0;
    int32_t upgradeEffectX = 0;
    int32_t upgradeEffectY = 0;
    int32_t buildingEffectX = 0;
    int32_t buildingEffectY = 0;
    int32_t levelOffsetsX = 0;
    int32_t levelOffsetsY = 0;
    int32_t upgradeX = 0;
    int32_t upgradeY = 0;
    // The can members are unsigned numbers, not bool, and stay 0 until a row is filled.
    uint32_t canbuild = 0;
    uint32_t postype = 0;
    uint32_t candestroy = 0;
    uint32_t canbuildmulti = 0;
    uint32_t maxlevel = 0;
    std::string name;
    std::string des;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
