/*
 * Opens the detail page for one config id and hands it that id once the panel is set up.
 */
#include "game/module/task/view/TaskDefailMediator.h"

#include "game/module/task/view/taskDefailPage.h"

namespace game {

TaskDefailMediator::TaskDefailMediator(uint32_t type)
    : TaskDefailMediator(engine::SkinBase::create<taskDefailPage>(), type) {}

// The base is initialised before the members, so it has its copy of `page` before the move empties
// it.
TaskDefailMediator::TaskDefailMediator(std::shared_ptr<taskDefailPage> page, uint32_t type)
    : PanelMediator(page), _page(std::move(page)), _taskType(type) {}

void TaskDefailMediator::initialize() {
    PanelMediator::initialize();
    if (_page) _page->type(_taskType);
    if (auto shown = view()) shown->setName(className());
}

void TaskDefailMediator::dipsose() {
    _page.reset();
    PanelMediator::dipsose();
}

}  // namespace game
