#include "game/module/watchTower/view/WatchTowerDetailMediator.h"

#include "engine/display/SkinBase.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"

namespace game {

WatchTowerDetailMediator::WatchTowerDetailMediator(uint32_t position)
    : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()), _position(position) {}

void WatchTowerDetailMediator::initialize() {
    PanelMediator::initialize();
    if (_panel) _panel->setTitle(TypeTexts::word("watchTower.watchTowerTitle"));
    InterFaceManager::getInstance().add(this);
}

void WatchTowerDetailMediator::dipsose() {
    InterFaceManager::getInstance().remove(this);
    PanelMediator::dipsose();
}

}  // namespace game
