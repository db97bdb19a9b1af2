#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/module/map/country/view/CountryBuild.h"
#include "game/module/map/country/view/CountryCellOverlay.h"

namespace game {

// The state icons of the country map, over the tile: who gathers a resource
// tile, a city's title, captured generals or a ransom waiting. An icon
// follows every add and update of its object and goes with its removal, at
// "re_connet" and at logout.
class CountryStateLayer : public CountryCellOverlay<CountryBuildState> {
public:
    static constexpr double RISE = 20;

    explicit CountryStateLayer(const std::shared_ptr<engine::IsoMap>& map);

    std::shared_ptr<CountryBuildState> iconAt(const std::string& key) const { return itemAt(key); }
    size_t numIcons() const { return numItems(); }

private:
    void added(const CountryBuildEventData& at, const MapBuildReceiveVo& build) override;
    void changed(const CountryBuildEventData& at, const MapBuildReceiveVo& build) override;
    std::shared_ptr<CountryBuildState> make(const std::string& key, const std::string& name);
    // Moves the icon above the cell and puts it on the map.
    void place(const std::shared_ptr<CountryBuildState>& icon, const rt::Point& stagePos);
    void release(std::shared_ptr<CountryBuildState> item) override;
};

}  // namespace game
