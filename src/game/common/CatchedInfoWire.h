#pragma once

#include <cstddef>

#include "game/data/vo/GeneralsCatchedInfoVo.h"

namespace game {

class WireReader;

// The captor record that the hero (5095) and general (5138) replies carry for
// a captured hero or general: who holds it, where, the bounty and the two
// countdowns.
class CatchedInfoWire {
public:
    static constexpr size_t SIZE = 72;

    static GeneralsCatchedInfoVo read(WireReader& in);
};

}  // namespace game
