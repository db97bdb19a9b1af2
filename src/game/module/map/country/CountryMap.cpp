/*
 * Adds the tutorial's two hooks to the common map start, which runs first; at most one hook acts
 * per start.
 */
#include "game/module/map/country/CountryMap.h"

#include "game/data/type/EventType.h"
#include "game/module/checkPoint/logic/CheckPointNetLogic.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobFristMapSuspendRender.h"

namespace game {

namespace {

// The tutorial step that leads the player to the country map.
constexpr uint32_t WORLD_MAP_STEP = 500;

}  // namespace

CountryMap::CountryMap() : MapScene(EventType::COUNTRY_LOAD_COMPLETE) {}

void CountryMap::startMap() {
    MapScene::startMap();
    if (!NoobData::outCmpl && NoobData::index == WORLD_MAP_STEP) {
        NoobManager::getInstance().finishStep(NoobData::stepName(WORLD_MAP_STEP));
        CheckPointNetLogic::queryCheckPointPos();
    } else if (NoobData::SecTimeToWorld) {
        // Cleared before the explanation opens, so that later starts pass it by. A start that
        // takes the step branch leaves the flag set.
        NoobData::SecTimeToWorld = false;
        NoobFristMapSuspendRender::open();
    }
}

}  // namespace game
