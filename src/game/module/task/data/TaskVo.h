#pragma once

#include <cstdint>

#include "game/net/core/UInt64.h"

namespace game {

// One task of the player as the task reply carries it.
class TaskVo {
public:
    static constexpr uint32_t READY = 1;
    static constexpr uint32_t RUNNING = 2;
    static constexpr uint32_t COMPLETE = 3;
    static constexpr uint32_t AWARD_TAKEN = 4;

    UInt64 idTask;
    uint32_t idConfigTask = 0;  // its "task" row
    uint32_t nStatus = 0;
    uint32_t nTotalTime = 0;
    uint32_t nParam = 0;  // not carried by the reply

    template <class Fields, class Vo>
    static void fields(Fields& f, Vo& vo) {
        f.i64("idTask", vo.idTask).s("idConfigTask", vo.idConfigTask).s("nStatus", vo.nStatus);
        f.n("nTotalTime", vo.nTotalTime);
    }
};

}  // namespace game
