#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class PlayerVo;

// The prediction of one resource value of the player record. Growth is
// counted exactly in 3600ths of a unit: each second adds the income per
// hour, and every whole 3600 moves into the value.
struct RecoverObj {
    // No change until the next set-up.
    bool stop = true;
    // The carried fraction, in 3600ths of a unit; negative for a deficit.
    int64_t chunzhi = 0;
    // The value's field name in the player record.
    std::string valueType;
    // Income per hour (per second: sIncome / 3600); negative for a food deficit.
    int64_t sIncome = 0;
    uint32_t sMax = 0;
    // The attribute numbers of the income and of the cap (0: no cap).
    uint32_t incomeAttr = 0;
    uint32_t capacityAttr = 0;
    // The player record the prediction was set up for; a record that replaced
    // it (a new login of a reconnection) is set up again from its own values.
    std::weak_ptr<PlayerVo> owner;
};

}  // namespace game
