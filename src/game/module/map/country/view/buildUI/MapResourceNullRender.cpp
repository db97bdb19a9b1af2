/*
 * Shows the actions for a resource point nobody holds and can take part in the tutorial.
 * initRender builds the two buttons, then showRender reads the "noob" flag and registers the
 * pop-up with NoobManager, which can then call startStep to mark the gather button.
 */
#include "game/module/map/country/view/buildUI/MapResourceNullRender.h"

#include "engine/display/RenderParams.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr double PAD = 20;

}  // namespace

MapResourceNullRender::MapResourceNullRender() : MapResourceDataRender(540, 420) {}

MapResourceNullRender::~MapResourceNullRender() {
    // Covers destruction without dispose(); after dispose() the flag is false and nothing is
    // removed twice.
    if (_noob) NoobManager::getInstance().remove(this);
}

void MapResourceNullRender::initRender() {
    MapResourceDataRender::initRender();
    _infoBtn = addOperation("map.country.resourceNullRender.info", [this] { onInfo(); });
    _gatherBtn = addOperation("map.country.resourceNullRender.occupy", [this] { onGather(); });
    layout();
}

void MapResourceNullRender::layout() {
    // The gather button is created last, so once it exists the info button does too.
    if (!_gatherBtn) return;
    _infoBtn->setX(PAD + 20);
    _infoBtn->setY(bottomRowY());
    _gatherBtn->setX(frameWidth() / 2 + 20);
    _gatherBtn->setY(bottomRowY());
}

void MapResourceNullRender::showRender(const std::any& data) {
    MapResourceDataRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // Testing !_noob keeps a second showRender from registering the pop-up again.
    if (params && params->flag("noob", false) && !_noob) {
        _noob = true;
        NoobManager::getInstance().add(this);
    }
}

bool MapResourceNullRender::startStep(const std::string& style) {
    // Bounds are taken in stage coordinates, so the step fails until the pop-up is on a stage.
    if (!_gatherBtn || !stage()) return false;
    return NoobView::showArrowRect(_gatherBtn->getBounds(stage()), style);
}

void MapResourceNullRender::onInfo() {
    openInfo();
    close();
}

void MapResourceNullRender::onGather() {
    gather();
    close();
    // Needs just a static constant, so no state of the closed pop-up is read here.
    NoobManager::getInstance().finishStep(NOOB_STEP);
}

void MapResourceNullRender::dispose() {
    if (isDisposed()) return;
    if (_noob) NoobManager::getInstance().remove(this);
    _noob = false;
    MapResourceDataRender::dispose();
}

}  // namespace game
