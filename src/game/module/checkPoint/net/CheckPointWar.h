#pragma once

#include <cstddef>

#include "game/net/manager/HeaderReceive.h"

namespace game {

class CheckPointWarReceiveVo;

// Reply reader of 5232 (`CHECKPOINT_WAR_INFO`), the pushed report of a
// campaign battle or sweep. Body: u64 user, u64 general, u32 stage, fight
// time, x and y, 4 × (u32 troop type, count before, dead) of the player and
// 4 of the defenders, u32 n and n 16-byte award lines. It totals each side's
// dead, keeps the report, toasts it by result, fires
// "SHOW_CHECKPOINT_RESULT" with the record and tells the report views; the
// tutorial's pending first battle then moves on to step 511.
class CheckPointWarReceive : public HeaderReceive {
public:
    static constexpr size_t AWARD_SIZE = 16;

    CheckPointWarReceive();
    static CheckPointWarReceiveVo decode(uint16_t action, uint16_t result, WireReader& in);

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
