/*
 * Puts one full-width button at the foot of the base pop-up and, on a tap, closes the pop-up and
 * sends two screen events over the global dispatcher.
 */
#include "game/module/map/country/view/buildUI/MapBuildSelfRender.h"

#include "engine/core/Pools.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/type/EventType.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

constexpr double PAD = 20;
constexpr double BUTTON_HEIGHT = 50;

}  // namespace

MapBuildSelfRender::MapBuildSelfRender() : MapBuildDataRender(540, 420) {}

MapBuildSelfRender::~MapBuildSelfRender() = default;

void MapBuildSelfRender::initRender() {
    MapBuildDataRender::initRender();
    if (titleOperationBtn()) titleOperationBtn()->setVisible(false);
    _enterBtn = addOperation("map.word72", frameWidth() - 2 * PAD, [this] { onEnter(); });
    doLayout();
}

void MapBuildSelfRender::doLayout() {
    MapBuildDataRender::doLayout();
    // _enterBtn is null until initRender has made it, so an earlier layout pass places just the
    // base's parts.
    if (!_enterBtn) return;
    _enterBtn->setX(PAD);
    // With a frame height of 420 the top is at 420 - 50 - 20 = 350.
    _enterBtn->setY(frameHeight() - BUTTON_HEIGHT - PAD);
}

void MapBuildSelfRender::onCollect() {
    openCollect(COLLECT_FRIEND, true);
}

void MapBuildSelfRender::onEnter() {
    close();
    // After close() no member is used, just the global dispatcher, which may be null.
    if (auto bus = engine::Pools::eventDispatcher) {
        bus->dispatchEventWith(EventType::CHANGE_SCREEN_2_COUNTRY);
        bus->dispatchEventWith(EventType::REST_CITY_TOPUI);
    }
}

}  // namespace game
