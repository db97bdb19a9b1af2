#include "game/module/task/view/TaskMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/task/view/TaskSkin.h"

namespace game {

TaskMediator::TaskMediator() : TaskMediator(engine::SkinBase::create<TaskSkin>()) {}

TaskMediator::TaskMediator(std::shared_ptr<TaskSkin> skin) : PanelMediator(skin), _skin(std::move(skin)) {}

void TaskMediator::initialize() {
    PanelMediator::initialize();
    if (auto shown = view()) shown->setName(className());
    if (!_skin) return;
    _skin->setTitle(TypeTexts::dbName("buildCommonname025"));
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
