/*
 * Turns the table rows of one category into config ids for the inherited list, whose type 3
 * selects the row class for config ids.
 */
#include "game/module/task/view/mainTaskView/CategoryTaskList.h"

#include "game/configs/database/vo/taskVo.h"
#include "game/module/task/data/CustomTaskDate.h"

namespace game {

CategoryTaskList::CategoryTaskList(int32_t targettype, double width, double height)
    : TaskTabPage(width, height, 3), _targettype(targettype) {
    _registration = InterFaceRegistration(this);
}

void CategoryTaskList::update() {
    std::vector<std::any> ids;
    // The cast fixes the type held in the any, since any_cast matches exact types only.
    for (const auto& row : CustomTaskDate::getSomeTask(_targettype)) ids.emplace_back(uint32_t(row->id));
    setdata(ids);
}

void CategoryTaskList::dispose() {
    _registration.reset();
    BaseTaskList::dispose();
}

}  // namespace game
