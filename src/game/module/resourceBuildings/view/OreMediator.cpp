/*
 * Extends the resource panel for the ore mill by registering it with `NoobManager` while it lives,
 * pointing at the upgrade button and reporting the step.
 */
#include "game/module/resourceBuildings/view/OreMediator.h"

#include "engine/display/JButton.h"
#include "game/data/type/BuildType.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/resourceBuildings/view/ResourceBuildingSkin.h"
#include "game/module/resourceBuildings/view/ResourceKind.h"
#include "runtime/display/Stage.h"

namespace game {

// Dereferences the lookup untested, so the kinds must include MINE_MILL.
OreMediator::OreMediator() : ResourceBuildingMediator(*ResourceKind::of(BuildType::MINE_MILL)) {}

void OreMediator::initialize() {
    ResourceBuildingMediator::initialize();
    NoobManager::instance().add(this);
}

void OreMediator::onClickUpHandler() {
    ResourceBuildingMediator::onClickUpHandler();
    NoobManager::instance().finishStep(NOOB_STEP);
}

bool OreMediator::startStep(const std::string& style) {
    const auto& view = resourceView();
    // Without a button on the stage there are no stage bounds to point at, so false reports that
    // no arrow was shown.
    if (!view || !view->upBtn || !view->upBtn->stage()) return false;
    NoobView::showArrowRect(view->upBtn->getBounds(view->upBtn->stage()), style);
    return true;
}

void OreMediator::dipsose() {
    // Must pair with the `add` in `initialize`, which handed over a bare `this`.
    NoobManager::instance().remove(this);
    ResourceBuildingMediator::dipsose();
}

}  // namespace game
