/*
 * Keeps the two map scenes and changes their visibility on bus events. Either direction of a
 * switch takes two steps: changeScreen stops one map and brings up the other, and a later
 * load-complete event hides the map left behind, so the old scene covers the gap. The listeners
 * hold a bare this pointer, so they must go before the maps do.
 */
#include "game/MapLayer.h"

#include "engine/core/Pools.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/loading/LoadHint.h"
#include "game/data/CountryData.h"
#include "game/data/type/EventType.h"
#include "game/module/alliance/view/AllianceMediator.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/map/city/view/CityMap.h"
#include "game/module/map/country/view/CountryMap.h"
#include "game/module/noob/data/NoobData.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// Without a dispatcher the event is dropped silently.
void dispatch(const std::string& type, std::any data = {}) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

void MapLayer::initialize() {
    // A second call would otherwise add another city and subscribe each handler twice.
    if (_cityMap) return;
    _cityMap = std::make_shared<CityMap>();
    addChildAt(_cityMap, 0);
    _cityMap->setVisible(false);

    auto bus = engine::Pools::eventDispatcher;
    if (!bus) return;
    auto on = [&](const std::string& type, auto handler) {
        _listeners.emplace_back(bus->addEventListener(type, handler));
    };
    on(EventType::CHANGE_SCREEN_2_COUNTRY, [this](rt::Event&) { changeScreen(); });
    on(EventType::CITY_LOAD_COMPLETE, [this](rt::Event&) { cityLoaded(); });
    on(EventType::COUNTRY_LOAD_COMPLETE, [this](rt::Event&) { countryLoaded(); });
    on(EventType::CHANGE_SWITCH_MAP, [this](rt::Event& e) {
        // The pointer form of any_cast gives null on a wrong type instead of throwing, so a bad
        // payload ends in the log.
        if (const bool* visible = std::any_cast<bool>(&e.data()))
            switchMap(*visible);
        else
            rt::traceError("MapLayer: \"change_switch_map\" without true or false is ignored");
    });
    on(EventType::SHOW_INIT_NOOB_VIEW, [this](rt::Event&) { showInitNoobView(); });
    on(EventType::SHOW_HERO, [this](rt::Event&) { showHero(); });
    on(EventType::SHOW_ALLIANCE, [this](rt::Event&) { showAlliance(); });
}

void MapLayer::changeScreen() {
    // The direction follows from whether the city is visible; with the city hidden and no country
    // map yet, the event does nothing.
    if (_cityMap->visible()) {
        // The city stays drawn until the country map reports that it has started.
        _cityMap->stopMap();
        // The new map goes in at index 0, which pushes the city to 1 and keeps it drawn on top.
        // Only later visits call startMap here.
        if (!_countryMap) {
            _countryMap = std::make_shared<CountryMap>();
            addChildAt(_countryMap, 0);
        } else {
            _countryMap->setVisible(true);
            _countryMap->startMap();
        }
        dispatch(EventType::CHANGE_MAIN_BTN, true);
        return;
    }
    if (!_countryMap) return;
    _countryMap->stopMap();
    _cityMap->setVisible(true);
    _cityMap->startMap();
    dispatch(EventType::CHANGE_MAIN_BTN, false);
}

void MapLayer::cityLoaded() {
    if (_countryMap) _countryMap->setVisible(false);
    LoadHint::hideLoad();
}

void MapLayer::countryLoaded() {
    _cityMap->setVisible(false);
}

void MapLayer::switchMap(bool visible) {
    // The flag picks the map, since visibility can't: this method may itself have hidden the
    // current one.
    if (CountryData::getInstance().countrying) {
        if (_countryMap) _countryMap->setVisible(visible);
    } else {
        _cityMap->setVisible(visible);
    }
}

void MapLayer::showInitNoobView() {
    if (!NoobData::initUIed) _cityMap->setVisible(true);
}

void MapLayer::showHero() {
    dispatch(ViewManager::ADD_PANEL, PanelClass::of<HeroMediator>());
}

void MapLayer::showAlliance() {
    // The hub opens alone: every other panel closes first.
    dispatch(ViewManager::REMOVE_ALL_PANEL, std::vector<PanelClass>{PanelClass::of<AllianceMediator>()});
    dispatch(ViewManager::ADD_PANEL, PanelClass::of<AllianceMediator>());
}

void MapLayer::dispose() {
    // Handlers use _cityMap without a null check, so none may run after the resets below.
    _listeners.clear();
    engine::BaseSprite::dispose();
    if (_countryMap) _countryMap->dispose();
    if (_cityMap) _cityMap->dispose();
    _countryMap.reset();
    _cityMap.reset();
}

}  // namespace game
