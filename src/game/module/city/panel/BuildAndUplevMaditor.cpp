/*
 * Connects the build and upgrade panel to the city's data: it looks up the level row for a type
 * and target level, hands times, price and row to the skin and its page, and sends the chosen job
 * through CityNetLogic. The type must be known before the level is set, because the lookup needs
 * both. Whether a building record is held decides, in both button handlers, between upgrading that
 * building and building on the current plot. The same object answers the tutorial while it is
 * registered with NoobManager.
 */
#include "game/module/city/panel/BuildAndUplevMaditor.h"

#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/SkinBase.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/text/TimeUtils.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/logic/CityNetLogic.h"
#include "game/module/city/panel/BuildAndUplevPage.h"
#include "game/module/city/panel/BuildAndUplevSkin.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/utils/TimeToMoney.h"
#include "runtime/controls/Check.h"
#include "runtime/display/Stage.h"

namespace game {
namespace {

void closeAllPanels() {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(ViewManager::REMOVE_ALL_PANEL);
}

}  // namespace

BuildAndUplevMaditor::BuildAndUplevMaditor()
    : BuildAndUplevMaditor(engine::SkinBase::create<BuildAndUplevSkin>()) {}

// The base is initialised before the member, so it reads `skin` before the move empties it.
BuildAndUplevMaditor::BuildAndUplevMaditor(std::shared_ptr<BuildAndUplevSkin> skin)
    : BuildingMediator(skin), _skin(std::move(skin)) {}

void BuildAndUplevMaditor::initialize() {
    BuildingMediator::initialize();
    NoobManager::getInstance().add(this);
}

// Rounds the tutorial index up to the next step handled here: 7 gives "step_10", 11 to 803 give
// "step_803", and anything higher gives "step_804".
std::string BuildAndUplevMaditor::noobId() const {
    const uint32_t step = NoobData::index;
    return step <= 5 ? "step_5" : step <= 10 ? "step_10" : step <= 803 ? "step_803" : "step_804";
}

// Index 803 points at the one-key check box, which exists only once upgrade mode has created it;
// other indexes point at the normal button, and only in show type 3. False means that no arrow was
// drawn.
bool BuildAndUplevMaditor::startStep(const std::string& style) {
    if (!_skin) return false;
    std::shared_ptr<rt::DisplayObject> target;
    if (NoobData::index == 803) {
        if (_skin->onkeyup() && _skin->onkeyup()->visible()) target = _skin->onkeyup();
    } else if (_skin->currentShowType() == 3) {
        target = _skin->upBtn;
    }
    if (!target || !target->stage()) return false;
    NoobView::showArrowRect(target->getBounds(target->stage()), style);
    return true;
}

// Null or a blank plot leaves the previous building in place. Otherwise the type goes in before
// the level, which looks its row up by type; a building at level 4 targets level 5.
void BuildAndUplevMaditor::setBuildingData(BuildDataVo* value) {
    if (!value || value->type == BuildType::CITY_INSIDE_BLANK || value->type == BuildType::CITY_OUTSIDE_BLANK)
        return;
    _buildingData = value;
    setBuildingType(value->type);
    setBuildingLevel(value->level + 1);
}

void BuildAndUplevMaditor::setBuildingType(uint32_t value) {
    BuildingMediator::setBuildingType(value);
    if (_skin) _skin->setBuildType(value);
}

void BuildAndUplevMaditor::setBuildingLevel(uint32_t value) {
    if (!_skin || !_skin->show()) return;
    BuildingMediator::setBuildingLevel(value);
    _skin->setBuildLevel(value);
    // The skin must have its level by now: changeToUplev compares it with the one-key level to
    // decide whether to offer the check box. A target of 1 means a new building.
    setIsUplev(_buildingLevel > 1);
    if (!_buildingData) _skin->setBuildingLevel(0);
    auto row = CityLogic::getBuildLevelData(_buildingType, _buildingLevel);
    // Without a level row the times, price and page keep what they showed before.
    if (!row) return;
    _skin->setOldTime(TimeUtils::convertStringToDate4(row->buildcosttime));
    const auto time = uint32_t(std::trunc(row->buildcosttime / BuildAndUplevSkin::speedFactor()));
    _skin->setNowTime(TimeUtils::convertStringToDate4(time));
    _skin->setBuildnowspend(TimeToMoney::calculateTimeToCost(time));
    _skin->setStaticVo(row);
    // Last on purpose: the page checks the row at once and calls back into the skin, which prices
    // the shortages from its own row and so needs it already set.
    _skin->page()->setStaticVo(row);
}

void BuildAndUplevMaditor::setIsUplev(bool value) {
    _isUplev = value;
    if (_skin) _skin->changeToUplev(value);
}

// buildLevel() is the highest level of the type while the one-key box is ticked, so a single
// request can cover several levels.
void BuildAndUplevMaditor::onClickUpHandler() {
    if (!_skin) return;
    if (_buildingData)
        CityNetLogic::getInstance().cityBuildUpgrade(_buildingData->id, _skin->buildLevel());
    else
        CityNetLogic::getInstance().cityBuildBuilding(_buildingType, CityData::currentIndex);
    closeAllPanels();
    NoobManager::getInstance().finishStep("step_804");
}

void BuildAndUplevMaditor::onClickDispHandler() {
    if (!_skin) return;
    // Without a shop price the gold cannot be checked: the completion is refused, not sent for free.
    if (TimeToMoney::cannotPay(_skin->buildnowspend())) return;
    // The answer arrives later, so the record, type and level are copied now; the job confirmed is
    // the one the alert was opened for.
    BuildDataVo* record = _buildingData;
    const uint32_t type = _buildingType;
    const uint32_t level = _skin->buildLevel();
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("immediatelyDes"),
                         engine::JAlert::YES | engine::JAlert::NO, {},
                         [record, type, level](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::YES) return;
                             if (record)
                                 CityNetLogic::getInstance().cityUpgradeImmediately(record->id, level);
                             else
                                 CityNetLogic::getInstance().cityBuildImmediately(type,
                                                                                  CityData::currentIndex);
                             closeAllPanels();
                         });
}

// Takes back the registration made in initialize before letting go of the skin. With `_skin`
// empty, both button handlers and startStep return early.
void BuildAndUplevMaditor::dipsose() {
    NoobManager::getInstance().remove(this);
    _skin.reset();
    BuildingMediator::dipsose();
}

}  // namespace game
