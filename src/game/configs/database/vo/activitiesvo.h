#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/DataBaseVo.h"

namespace game {

// Table "activities": one kind of timed activity, keyed by `id`.
class activitiesvo : public DataBaseVo {
public:
    int32_t id = 0;
    int32_t type = 0;
    int32_t time_type = 0;
    int32_t begin_time = 0;
    int32_t end_time = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    std::string comment;
    std::string des1;
    std::string des2;
    std::string des3;
    int32_t icon = 0;
    std::string catalog;

    const FieldTable& fieldTable() const override;
};

}  // namespace game
