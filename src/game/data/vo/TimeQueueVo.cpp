/*
 * Decides whether a job can ask for help, and reads the server clock.
 */
#include "game/data/vo/TimeQueueVo.h"

#include "game/data/HeartBeat.h"
#include "game/data/TimeQueueType.h"

namespace game {

void TimeQueueVo::setIsUseHelp(uint32_t value) {
    const bool helpable =
        type == TimeQueueType::BUILDING || type == TimeQueueType::TECH || type == TimeQueueType::RECORVER;
    // Only 0 is ever replaced; a nonzero value is stored whatever the type.
    _isUseHelp = (value == 0 && !helpable) ? HELP_IMPOSSIBLE : value;
}

int64_t TimeQueueVo::now() {
    return HeartBeat::getInstance().systemDate() / 1000;
}

}  // namespace game
