#pragma once

#include <cstdint>
#include <string>

#include "game/data/vo/pay/PayGiftReceiveVo.h"

namespace game {

// The countdown of a gift pack, the same on its card and in its dialog.
class PackCountdown {
public:
    // A pack with an end that lies after `nowMillis` and a start before it.
    static bool runs(const PayGiftReceiveVo& pack, int64_t nowMillis);
    // Whether the end has come.
    static bool over(const PayGiftReceiveVo& pack, int64_t nowMillis);
    // The time left: days, the day word and a blank when a day or more is left, then hh:mm:ss.
    static std::string text(const PayGiftReceiveVo& pack, int64_t nowMillis);
};

}  // namespace game
