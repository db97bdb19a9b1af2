/*
 * Opens the task window on a chosen tab and serves the hooks through which other features reach
 * the tasks. The hooks read the store directly and need no open window. The chosen tab is kept
 * here as well as passed to the skin, so it may be set before or after the tabs are built.
 */
#include "game/module/task/view/TaskMediator.h"

#include "game/common/TaskHooks.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/view/TaskSkin.h"

namespace game {

void TaskMediator::registerHooks() {
    TaskHooks::openTasks = [](uint32_t list) {
        const CustomTaskDate& tasks = CustomTaskDate::Stance();
        size_t open = 0;
        // Counts the ready tasks (status 1); running ones and those awaiting a claim are left out.
        for (const std::string& id : tasks.taskList(list))
            if (auto task = tasks.getOneVo(id); task && task->nStatus == 1) ++open;
        return open;
    };
    TaskHooks::refreshTime = [](uint32_t list) {
        // Kinds other than 2 and 3 get the VIP time.
        return list == CustomTaskDate::TYPE_DAY        ? CustomTaskDate::DayRefreshTime
               : list == CustomTaskDate::TYPE_ALLIANCE ? CustomTaskDate::AlliRefreshTime
                                                       : CustomTaskDate::VipRefreshTime;
    };
    TaskHooks::panel = [](uint32_t subType) {
        auto tasks = engine::Mediator::create<TaskMediator>();
        tasks->setSubType(subType);
        return std::static_pointer_cast<engine::Mediator>(tasks);
    };
}

TaskMediator::TaskMediator() : TaskMediator(engine::SkinBase::create<TaskSkin>()) {}

TaskMediator::TaskMediator(std::shared_ptr<TaskSkin> skin) : PanelMediator(skin), _skin(std::move(skin)) {}

void TaskMediator::initialize() {
    PanelMediator::initialize();
    if (auto shown = view()) shown->setName(className());
    if (!_skin) return;
    _skin->setTitle(TypeTexts::dbName("buildCommonname025"));
    // The skin ignores a tab number while it has no tabs, so the kept one is handed over again
    // after the base has initialised.
    _skin->setSubType(_subType);
}

void TaskMediator::setSubType(uint32_t value) {
    _subType = value;
    if (_skin) _skin->setSubType(value);
}

void TaskMediator::dipsose() {
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
