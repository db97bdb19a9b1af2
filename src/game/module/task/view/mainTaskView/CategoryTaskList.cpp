#include "game/module/task/view/mainTaskView/CategoryTaskList.h"

#include "game/configs/database/vo/taskVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/task/data/CustomTaskDate.h"

namespace game {

CategoryTaskList::CategoryTaskList(int32_t targettype, double width, double height)
    : TaskTabPage(width, height, 3), _targettype(targettype) {
    InterFaceManager::getInstance().add(this);
}

CategoryTaskList::~CategoryTaskList() {
    InterFaceManager::getInstance().remove(this);
}

void CategoryTaskList::update() {
    std::vector<std::any> ids;
    for (const auto& row : CustomTaskDate::getSomeTask(_targettype)) ids.emplace_back(uint32_t(row->id));
    setdata(ids);
}

void CategoryTaskList::dispose() {
    InterFaceManager::getInstance().remove(this);
    BaseTaskList::dispose();
}

}  // namespace game
