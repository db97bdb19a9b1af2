#pragma once

#include <cstdint>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/Itask.h"
#include "game/module/task/view/TaskTabPage.h"
#include "game/module/task/view/mainTaskView/BaseTaskList.h"

namespace game {

// A category sub-tab of the main tasks: the next open main tasks of one
// `targettype` straight from the "task" table, refilled on every task change.
class CategoryTaskList : public TaskTabPage<BaseTaskList>, public Itask {
public:
    // The categories in the order of their sub-tabs: military, build, development, war, other.
    static constexpr int32_t MILITARY = 4, BUILD = 2, DEVELOPMENT = 3, WAR = 5, OTHER = 6;

    CategoryTaskList(int32_t targettype, double width, double height);

    void update() override;
    void dispose() override;

    int32_t targettype() const { return _targettype; }

private:
    int32_t _targettype;
    InterFaceRegistration _registration;
};

}  // namespace game
