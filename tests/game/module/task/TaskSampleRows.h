// "task" rows as the sample app's table has them, for the task views' tests
// and the gallery.
#pragma once

#include <cstdint>
#include <string>

#include "game/configs/database/vo/taskVo.h"
#include "game/data/MyStaticData.h"

namespace tasktest {

struct TaskRow {
    uint32_t id;
    const char* catalog;  // a number names a building type
    int32_t icon, type, recommend, targettype, exp, food;
    bool des = true;
};

// Adds the row, named and described by the sample's keys of its id.
inline void addTaskRow(game::MyStaticData& store, const TaskRow& r) {
    game::taskVo row;
    row.id = int32_t(r.id);
    row.catalog = r.catalog;
    row.icon = r.icon;
    row.type = r.type;
    row.recommend = r.recommend;
    row.targettype = r.targettype;
    row.awardexp = r.exp;
    row.awardfood = r.food;
    row.name = "taskName" + std::to_string(r.id);
    row.des = r.des ? "taskDes" + std::to_string(r.id) : "";
    store.task.add(r.id, row);
}

}  // namespace tasktest
