#pragma once

#include <cstddef>

#include "game/net/manager/HeaderReceive.h"

namespace game {

// Reply reader of 5099 (`USER_ATTR_EXT_INFO`): a result other than 0 is shown
// as an error and ends the reading; then a u32 count of U64Pair values,
// checked here and applied by the player state.
class UserAttrExtInfoReceive : public HeaderReceive {
public:
    static constexpr size_t VALUE_SIZE = 8;

protected:
    void body(uint16_t action, uint16_t result, WireReader& in) override;
};

}  // namespace game
