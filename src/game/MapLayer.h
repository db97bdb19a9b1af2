#pragma once

#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class CityMap;
class CountryMap;

// The bottom layer of the game layer: the home city scene and, from the
// first switch on, the country map below it. It switches between them on
// "change_screen_2_country", hides the one left behind once the other has
// started, shows or hides the current one under full-screen panels
// ("change_switch_map"), and opens the hero screen and the alliance hub for
// the HUD.
class MapLayer : public engine::BaseSprite {
public:
    // Makes the home city (hidden until the tutorial shows it) and subscribes to the bus.
    void initialize() override;

    const std::shared_ptr<CityMap>& cityMap() const { return _cityMap; }
    // Null before the first switch.
    const std::shared_ptr<CountryMap>& countryMap() const { return _countryMap; }

    void dispose() override;

private:
    void changeScreen();
    void cityLoaded();
    void countryLoaded();
    void switchMap(bool visible);
    void showInitNoobView();
    void showHero();
    void showAlliance();

    std::shared_ptr<CityMap> _cityMap;
    std::shared_ptr<CountryMap> _countryMap;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
