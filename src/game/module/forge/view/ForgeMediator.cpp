/*
 * Links the forge's view to the forging job in the time queue. Each `updateProgress` looks the job
 * up afresh and has the view show its bar, or hide it when there is no job. Level and type go to
 * the base first, then to the view.
 */
#include "game/module/forge/view/ForgeMediator.h"

#include "engine/display/SkinBase.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/forge/view/ForgeSkin.h"

namespace game {

ForgeMediator::ForgeMediator() : ForgeMediator(engine::SkinBase::create<ForgeSkin>()) {}

// Bases are initialised before members, so `view` is still set when the base gets it and is moved
// from only afterwards.
ForgeMediator::ForgeMediator(std::shared_ptr<ForgeSkin> view)
    : BuildingMediator(view), _forgeView(std::move(view)) {}

void ForgeMediator::updateProgress() {
    BuildingMediator::updateProgress();
    if (!_forgeView) return;
    if (auto job = TimeQueueData::getInstance().getQueueByType(TimeQueueType::EQUIP))
        _forgeView->showProgress(job);
    else
        _forgeView->onOverHandler();
}

void ForgeMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    if (_forgeView) _forgeView->setBuildLevel(value);
}

void ForgeMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_forgeView) _forgeView->setBuildType(value);
}

void ForgeMediator::registerPanel() {
    BuildingPanels::add("ForgeMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<ForgeMediator>();
        // The record is set before the opener gets the panel.
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void ForgeMediator::dipsose() {
    _forgeView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
