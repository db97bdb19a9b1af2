#pragma once

#include <vector>

#include "game/platform/vo/PaymentVo.h"

namespace game {

// The payment service of a channel whose SDK this build lacks: every
// purchase handed over is kept, in order, and said in the log; nothing is
// paid, so only the server's pushes (none without a real payment) change
// the offers.
class PaymentRecorder {
public:
    static void record(const PaymentVo& payment);
    static const std::vector<PaymentVo>& payments();
    static void clear();
};

}  // namespace game
