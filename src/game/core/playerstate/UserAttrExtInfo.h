#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/net/core/UInt64.h"
#include "game/net/manager/HeaderReceive.h"
#include "game/net/manager/ReplyHooks.h"

namespace game {

// Reply 5099 (`USER_ATTR_EXT_INFO`): 64-bit values of the player. A result
// other than 0 is shown as an error and ends the reading; then a u32 count
// and the action's U64Pair values: 1 score and army upkeep (up to two, as
// many as the count says), 2 score, 3 army upkeep, 5 action points (not
// used), 8 the holy-land state, 14 a battle outcome (the third of three).
class UserAttrExtInfoReceive : public HeaderReceive {
public:
    static constexpr size_t VALUE_SIZE = 8;

    static constexpr uint16_t SCORE_AND_UPKEEP = 1;
    static constexpr uint16_t SCORE = 2;
    static constexpr uint16_t ARMY_UPKEEP = 3;
    static constexpr uint16_t ACTION_POINTS = 5;
    static constexpr uint16_t HOLY_LAND_STATE = 8;
    static constexpr uint16_t BATTLE_OUTCOME = 14;

    // The features' parts of an action (the tutorial's first battle), run
    // with its values after the reader's own effect.
    ReplyHooks<const std::vector<UInt64>&> actionHooks;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;

private:
    static std::vector<UInt64> readValues(uint16_t action, WireReader& in);
    static void setArmyUse(UInt64 value);
};

}  // namespace game
