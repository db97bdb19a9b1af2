/*
 * Feeds the barracks view from the building data and the time queue. Level and type pass through
 * the base setters first and are then read back from the base, so the view shows what the base
 * holds. Each progress refresh fetches the training jobs and hands them to the skin, or clears its
 * bars when there are none.
 */
#include "game/module/barback/view/BarbackMediator.h"

#include "engine/display/SkinBase.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/module/barback/view/BarbackSkin.h"
#include "game/module/city/logic/BuildingPanels.h"

namespace game {

BarbackMediator::BarbackMediator() : BarbackMediator(engine::SkinBase::create<BarbackSkin>()) {}

BarbackMediator::BarbackMediator(std::shared_ptr<BarbackSkin> view)
    : BuildingMediator(view), _barbackView(std::move(view)) {}

void BarbackMediator::updateProgress() {
    BuildingMediator::updateProgress();
    if (!_barbackView) return;
    const auto jobs =
        TimeQueueData::getInstance().getQueueByTypes(TimeQueueType::ARMY, TimeQueueSubType::ARMY_TRAINING);
    if (jobs.empty())
        _barbackView->onOverHandler();
    else
        _barbackView->showProgress(jobs.size(), {jobs.begin(), jobs.end()});
}

void BarbackMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    if (_barbackView) _barbackView->setBuildLevel(buildingLevel());
}

void BarbackMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_barbackView) _barbackView->setBuildType(buildingType());
}

void BarbackMediator::registerPanel() {
    BuildingPanels::add("BarbackMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<BarbackMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void BarbackMediator::dipsose() {
    // Dropped before the base is torn down, so a refresh or setter called during that teardown
    // finds no view and skips it.
    _barbackView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
