#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The main screen's HUD. For now only what the map layer relies on: it
// keeps `countrying` of CountryData, true once the country map has started
// and false once the home city has; and it puts the weather below its parts
// at the first start of the city whose city hall is above level 3.
class Weather;

class MainUi : public engine::BaseSprite {
public:
    // City halls from this level on have weather over the maps.
    static constexpr uint32_t WEATHER_FROM_LEVEL = 4;

    void initialize() override;
    void dispose() override;
    const std::shared_ptr<Weather>& weather() const { return _weather; }

private:
    void cityStarted();

    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<Weather> _weather;
};

}  // namespace game
