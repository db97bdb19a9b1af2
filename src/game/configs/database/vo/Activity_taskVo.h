#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "activity_task": one kind of activity task, keyed by the member names of the file's table.
class Activity_taskVo : public DataBaseVo {
public:
    int32_t type = 0;
    int32_t condition1 = 0;
    std::string name;
    int32_t normal_point = 0;
    int32_t recommend_rate = 0;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
