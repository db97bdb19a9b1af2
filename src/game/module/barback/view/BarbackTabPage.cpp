/*
 * Shows the barracks tiles that take part in a tutorial step. The first initView registers the
 * page with the tutorial manager, startStep draws the arrow, and a tap on any tile reports the
 * step as finished. One flag pairs the registration with a single removal, by dispose or else by
 * the destructor.
 */
#include "game/module/barback/view/BarbackTabPage.h"

#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"

namespace game {

BarbackTabPage::BarbackTabPage(double width, double height) : ArmyTileGrid(width, height, 1, TOP) {}

BarbackTabPage::~BarbackTabPage() {
    // Covers a page destroyed without dispose, which clears the flag.
    if (_noobAdded) NoobManager::getInstance().remove(this);
}

void BarbackTabPage::initView() {
    // Read before the base call, so that it tells whether this is the first initialisation.
    const bool first = !isInited();
    ArmyTileGrid::initView();
    if (!first || _noobAdded) return;
    NoobManager::getInstance().add(this);
    _noobAdded = true;
}

ArmyTileGrid::Take BarbackTabPage::accept(const ArmyTypeCfgVo& row) const {
    return row.function_type == 2 ? Take::Stop : Take::Keep;
}

bool BarbackTabPage::startStep(const std::string& style) {
    // The arrow needs a tile on the stage to measure; until then false is returned and scrolling
    // stays as it was.
    if (list().empty() || !list().front()->stage()) return false;
    const auto& first = list().front();
    NoobView::showArrowRect(first->getBounds(first->stage()), style);
    // The arrow stays on the tile: the page no longer scrolls.
    setVerticalScrollPolicy(rt::ScrollPolicy::OFF);
    return true;
}

void BarbackTabPage::onTapped(const BarbackItem::Tap&) {
    NoobManager::getInstance().finishStep("step_103");
}

void BarbackTabPage::dispose() {
    if (_noobAdded) NoobManager::getInstance().remove(this);
    _noobAdded = false;
    ArmyTileGrid::dispose();
}

}  // namespace game
