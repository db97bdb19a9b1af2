#pragma once

// Records of the stores a server floods, one per number: the store tests and
// the flood benchmark offer the same ones.

#include <cstdint>
#include <memory>

#include "game/data/vo/ItemVo.h"
#include "game/module/alliance/data/AllianceRequestListVo.h"
#include "game/module/task/data/TaskVo.h"

namespace floodrecords {

// Row 10 of the task table is a daily task's.
constexpr uint32_t DAILY_ROW = 10;

inline game::TaskVo dailyTask(uint32_t i) {
    game::TaskVo vo;
    vo.idTask = game::UInt64(i, 0);
    vo.idConfigTask = DAILY_ROW;
    return vo;
}

inline game::ItemVo stack(uint32_t i) {
    game::ItemVo vo;
    vo.id = game::UInt64(i, 1);
    vo.itemType = 30001;
    vo.amount = 1;
    return vo;
}

inline std::shared_ptr<game::AllianceRequestListVo> application(uint32_t i) {
    auto vo = std::make_shared<game::AllianceRequestListVo>();
    vo->idUser = i;
    vo->sRequestType = game::AllianceRequestListVo::APPLICATION;
    return vo;
}

}  // namespace floodrecords
