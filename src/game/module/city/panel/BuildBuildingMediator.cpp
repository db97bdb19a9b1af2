/*
 * Ties the list of building types to the panel framework and to the tutorial. initialize registers
 * the mediator with NoobManager by raw pointer and dipsose takes it out again, so the two have to
 * stay paired. The tutorial's step works on the first row: startStep points an arrow at it and
 * doStep taps it.
 */
#include "game/module/city/panel/BuildBuildingMediator.h"

#include "engine/display/JList.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"

namespace game {

BuildBuildingMediator::BuildBuildingMediator()
    : BuildBuildingMediator(engine::SkinBase::create<BuildBuilding>()) {}

// The base is initialised before the member, so it gets its copy of the pointer before skin is
// moved from.
BuildBuildingMediator::BuildBuildingMediator(std::shared_ptr<BuildBuilding> skin)
    : PanelMediator(skin), _skin(std::move(skin)) {}

void BuildBuildingMediator::initialize() {
    PanelMediator::initialize();
    NoobManager::getInstance().add(this);
    if (_skin) _skin->setTitle(TypeTexts::word("buildBuilding.title"));
}

std::shared_ptr<engine::JOpenListItem> BuildBuildingMediator::firstRow() const {
    if (!_skin || !_skin->list() || _skin->list()->datas().empty()) return nullptr;
    return _skin->list()->getItemByIndex(0);
}

// False without a first row on the stage, because the arrow's rectangle is measured in stage
// coordinates.
bool BuildBuildingMediator::startStep(const std::string& style) {
    auto row = firstRow();
    if (!row || !row->stage()) return false;
    NoobView::showArrowRect(row->getBounds(row->stage()), style);
    return true;
}

void BuildBuildingMediator::doStep() {
    if (auto row = firstRow()) row->onClick();
}

void BuildBuildingMediator::setBuildingType(uint32_t plotType) {
    if (_skin) _skin->setBuildType(plotType);
}

void BuildBuildingMediator::dipsose() {
    NoobManager::getInstance().remove(this);
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
