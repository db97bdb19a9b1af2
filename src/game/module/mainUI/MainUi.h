#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IDataDispose.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Quad;
}

namespace game {

class CityButton;
class CommButton;
class Coordinate;
class CountryButton;
class MainUiBottom;
class MainUiTimeQueue;
class MainUiTop;
class Weather;

// The main screen's HUD over both maps, bottom to top: the dim layer and
// the weather, the top bar, the bottom bar, the city, common and country
// columns, the queue strip and the coordinate bar. Hidden until the tutorial first presents
// a step; it switches its parts when a map starts (and keeps `countrying` of
// CountryData), collapses over the country map on "countryMapZoom", dims
// the map while another kingdom is viewed and hides the bottom bar while
// the recharge window is open. A logout drops the weather: the next
// account's city hall decides it again.
class MainUi : public engine::BaseSprite, public IDataDispose {
public:
    // City halls from this level on have weather over the maps.
    static constexpr uint32_t WEATHER_FROM_LEVEL = 4;
    static constexpr uint32_t CITY_COLUMN_STEP = 26;
    static constexpr uint32_t COUNTRY_TUTORIAL_STEP = 513;

    void initialize() override;
    void dataDispose() override;
    void dispose() override;

    const std::shared_ptr<Weather>& weather() const { return _weather; }
    const std::shared_ptr<MainUiTop>& top() const { return _top; }
    const std::shared_ptr<MainUiBottom>& bottom() const { return _bottom; }
    const std::shared_ptr<CityButton>& cityButton() const { return _cityButton; }
    const std::shared_ptr<CommButton>& commButton() const { return _commButton; }
    const std::shared_ptr<CountryButton>& countryButton() const { return _countryButton; }
    const std::shared_ptr<Coordinate>& coordinate() const { return _coordinate; }
    const std::shared_ptr<MainUiTimeQueue>& timeQueue() const { return _timeQueue; }
    const std::shared_ptr<rt::Quad>& dim() const { return _dim; }

private:
    void cityStarted();
    void countryStarted();
    void zoom(bool restore);
    void noobChanged();
    void lookOtherServer(bool on);
    void placeCoordinate();
    void dropWeather();
    // The queue strip stands under the top bar beside the hero's portrait in the city, and under
    // the row of the map's buttons on the country map, covering neither.
    void placeTimeQueue(bool inCity);

    std::vector<rt::ScopedListener> _listeners;
    std::shared_ptr<Weather> _weather;
    std::shared_ptr<MainUiTop> _top;
    std::shared_ptr<MainUiBottom> _bottom;
    std::shared_ptr<CityButton> _cityButton;
    std::shared_ptr<CommButton> _commButton;
    std::shared_ptr<CountryButton> _countryButton;
    std::shared_ptr<Coordinate> _coordinate;
    std::shared_ptr<MainUiTimeQueue> _timeQueue;
    std::shared_ptr<rt::Quad> _dim;
    InterFaceRegistration _registration;
};

}  // namespace game
