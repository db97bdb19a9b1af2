/*
 * Builds the in-game layers once and hands the hint layer to the helpers that open on it. The
 * order of the addChild calls sets the stacking, later layers lying over earlier ones.
 */
#include "game/GameLayer.h"

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "game/MainWindowsLayer.h"
#include "game/MapLayer.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/module/mainUI/MainUi.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/noob/view/NoobZero.h"

namespace game {

void GameLayer::initialize() {
    // The map layer is set first, so a call made while the other layers are still being built
    // returns here too.
    if (built()) return;
    _mapLayer = std::make_shared<MapLayer>();
    addChild(_mapLayer);
    _mapLayer->initialize();

    _mainUi = std::make_shared<MainUi>();
    addChild(_mainUi);
    _mainUi->initialize();

    _windowsLayer = std::make_shared<MainWindowsLayer>();
    addChild(_windowsLayer);
    _windowsLayer->initialize();

    // Resource flights end at the HUD.
    _hintLayer = std::make_shared<rt::Sprite>();
    HintView::initLay(_hintLayer, _mainUi);
    addChild(_hintLayer);

    _noobLayer = std::make_shared<rt::Sprite>();
    addChild(_noobLayer);
    NoobView::initLay(_noobLayer);
    NoobZero::initLay(_noobLayer);

    // Both draw on the hint layer, so it has to exist by now.
    Suspend::initilize(_hintLayer, engine::StageConstants::stageWidth, engine::StageConstants::stageHeight);
    engine::JAlert::registerWarn(_hintLayer);
}

}  // namespace game
