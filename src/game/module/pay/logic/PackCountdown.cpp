/*
 * Compares a pack's start and end, held in seconds, with a clock in milliseconds.
 */
#include "game/module/pay/logic/PackCountdown.h"

#include "engine/utils/TimerUtils.h"
#include "game/data/type/PayDirectStaticType.h"

namespace game {

// The division drops the rest and the test is strict, so a start of 100 counts from 101000 on.
bool PackCountdown::runs(const PayGiftReceiveVo& pack, int64_t nowMillis) {
    return pack.nEndTime != PayDirectStaticType::PAY_DIRECT_LIMIT_NUM && !over(pack, nowMillis) &&
           nowMillis / 1000 > int64_t(pack.nStartTime);
}

bool PackCountdown::over(const PayGiftReceiveVo& pack, int64_t nowMillis) {
    return nowMillis >= int64_t(pack.nEndTime) * 1000;
}

std::string PackCountdown::text(const PayGiftReceiveVo& pack, int64_t nowMillis) {
    return engine::TimerUtils::getDayAndTime(double(nowMillis), double(pack.nEndTime) * 1000, "");
}

}  // namespace game
