/*
 * Joins the common building panel to the wall's skin. Data, level and type pass through the base
 * class first and then reach the skin, while the training and repair bars are derived from the
 * time queues: a queue that is found is shown, a missing one ends its bar. Since nothing is
 * remembered between calls, updateProgress can run after any queue change. The skin pointer is
 * checked before use because dipsose empties it.
 */
#include "game/module/walls/view/WallsMediator.h"

#include "engine/display/JButton.h"
#include "engine/display/SkinBase.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/walls/view/WallsSkin.h"

namespace game {

WallsMediator::WallsMediator() : WallsMediator(engine::SkinBase::create<WallsSkin>()) {}

// The base takes a copy of `view` before the member moves from it; bases are initialised before
// members, so the move cannot empty it too early.
WallsMediator::WallsMediator(std::shared_ptr<WallsSkin> view)
    : BuildingMediator(view), _wallsView(std::move(view)) {}

void WallsMediator::initialize() {
    BuildingMediator::initialize();
    showTraining();
}

void WallsMediator::showTraining() {
    if (!_wallsView) return;
    if (auto queue =
            TimeQueueData::getInstance().getQueueByType(TimeQueueType::ARMY, TimeQueueSubType::WALL_TRAINING))
        _wallsView->showProgress(queue);
    else
        _wallsView->onOverHandler();
}

void WallsMediator::updateProgress() {
    BuildingMediator::updateProgress();
    if (!_wallsView) return;
    showTraining();
    if (auto queue = TimeQueueData::getInstance().getQueueByType(TimeQueueType::RECORVER,
                                                                 TimeQueueSubType::WALL_RECORVER))
        _wallsView->showHospitalProgress(queue);
    else
        _wallsView->overHospitalProgress();
}

void WallsMediator::setBuildingData(BuildDataVo* value) {
    BuildingMediator::setBuildingData(value);
    // A null record disables the button just as a status of 0 does.
    if (_wallsView && _wallsView->dispBtn) _wallsView->dispBtn->setEnabled(value && value->status != 0);
}

void WallsMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    // Passes on what the base class now holds, not the raw argument, so panel and skin agree.
    if (_wallsView) _wallsView->setBuildLevel(buildingLevel());
}

void WallsMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_wallsView) _wallsView->setBuildType(buildingType());
}

void WallsMediator::registerPanel() {
    BuildingPanels::add("WallsMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<WallsMediator>();
        // The record is set before the panel is handed over, so whoever opens it gets a filled
        // one.
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
}

void WallsMediator::dipsose() {
    _wallsView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
