/*
 * Ties the hospital view to the recovery job and to the city. On opening, it has the cure and
 * repair listeners reload; after that, every progress update looks up the recovery queue and puts
 * the view into or out of its treatment look. The building's level and type go on to the view for
 * its help page. The static registration works without an instance and has to run before a city
 * slot or the count pop-up needs what it installs.
 */
#include "game/module/hospital/view/HospitalMediator.h"

#include "engine/display/SkinBase.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ICureRepair.h"
#include "game/module/barback/view/BarbackSummonAttPage.h"
#include "game/module/city/logic/BuildingPanels.h"
#include "game/module/hospital/logic/HospitalNetLogic.h"
#include "game/module/hospital/view/HospitalSkin.h"

namespace game {

HospitalMediator::HospitalMediator() : HospitalMediator(engine::SkinBase::create<HospitalSkin>()) {}

// The base is constructed before the member, so it gets its copy of the pointer before the move
// empties the parameter.
HospitalMediator::HospitalMediator(std::shared_ptr<HospitalSkin> view)
    : BuildingMediator(view), _hospitalView(std::move(view)) {}

void HospitalMediator::initialize() {
    BuildingMediator::initialize();
    // Type 0 makes HospitalSkin rebuild its list; until such a call its page holds no tiles.
    InterFaceManager::getInstance().update(&ICureRepair::update, 0);
    if (_hospitalView) _hospitalView->setTitle(TypeTexts::dbName("buildCommonname008"));
}

void HospitalMediator::updateProgress() {
    BuildingMediator::updateProgress();
    if (!_hospitalView) return;
    // Without a job the view leaves the treatment look with `ranOut` false, so no completion event
    // fires, and nothing happens if no treatment was shown.
    if (auto queue = TimeQueueData::getInstance().getQueueByType(TimeQueueType::RECORVER,
                                                                 TimeQueueSubType::HOSPITAL_RECORVER))
        _hospitalView->showProgress(queue);
    else
        _hospitalView->onOverHandler();
}

// Level and type arrive through separate setters; each passes on both current values, so the view
// holds the full pair whichever comes last.
void HospitalMediator::setBuildingLevel(uint32_t value) {
    BuildingMediator::setBuildingLevel(value);
    if (_hospitalView) _hospitalView->setHelpSubject(buildingLevel(), buildingType());
}

void HospitalMediator::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_hospitalView) _hospitalView->setHelpSubject(buildingLevel(), buildingType());
}

void HospitalMediator::registerPanel() {
    BuildingPanels::add("HospitalMediator", [](uint32_t, BuildDataVo* record) {
        auto panel = engine::Mediator::create<HospitalMediator>();
        panel->setBuildingData(record);
        return std::static_pointer_cast<engine::Mediator>(panel);
    });
    // The count pop-up's treatment form disbands wounded troops and destroys damaged traps.
    BarbackSummonAttPage::disbandWounded = [](uint32_t armyId, int32_t number) {
        if (ArmyInfoData::isWallUnit(armyId))
            HospitalNetLogic::destroyTrap(armyId, number);
        else
            HospitalNetLogic::disbandHurtArmy(armyId, number);
    };
}

void HospitalMediator::dipsose() {
    _hospitalView.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
