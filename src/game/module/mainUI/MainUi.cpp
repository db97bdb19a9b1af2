#include "game/module/mainUI/MainUi.h"

#include "engine/core/Pools.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/city/view/Weather.h"

namespace game {

void MainUi::initialize() {
    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    _listeners.clear();
    _listeners.emplace_back(bus->addEventListener(
        EventType::COUNTRY_LOAD_COMPLETE, [](rt::Event&) { CountryData::getInstance().countrying = true; }));
    _listeners.emplace_back(
        bus->addEventListener(EventType::CITY_LOAD_COMPLETE, [this](rt::Event&) { cityStarted(); }));
}

void MainUi::cityStarted() {
    CountryData::getInstance().countrying = false;
    if (_weather) return;
    const BuildDataVo* hall = CityLogic::getBuildForIndex(1);
    if (!hall || hall->level < WEATHER_FROM_LEVEL) return;
    _weather = std::make_shared<Weather>();
    addChildAt(_weather, 0);
    _weather->initialize();
}

void MainUi::dispose() {
    _listeners.clear();
    if (_weather) _weather->dispose();
    _weather.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
