#include "game/module/mainUI/MainUi.h"

#include "engine/core/Pools.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"

namespace game {

void MainUi::initialize() {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    _listeners.clear();
    _listeners.emplace_back(bus->addEventListener(
        EventType::COUNTRY_LOAD_COMPLETE, [](rt::Event&) { CountryData::getInstance().countrying = true; }));
    _listeners.emplace_back(bus->addEventListener(
        EventType::CITY_LOAD_COMPLETE, [](rt::Event&) { CountryData::getInstance().countrying = false; }));
}

void MainUi::dispose() {
    _listeners.clear();
    engine::BaseSprite::dispose();
}

}  // namespace game
