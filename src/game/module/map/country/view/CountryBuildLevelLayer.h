#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/module/map/country/view/CountryBuild.h"
#include "game/module/map/country/view/CountryCellOverlay.h"

namespace game {

// The level badges of the country map: the map picture "Level" + level on
// every resource tile, city and alliance building, placed at the object's
// add (never at an update) and dropped at its removal, at "clear_lay_data"
// and at logout.
class CountryBuildLevelLayer : public CountryCellOverlay<CountryBuildLevel> {
public:
    explicit CountryBuildLevelLayer(const std::shared_ptr<engine::IsoMap>& map);

    // Whether a kind of object shows a badge.
    static bool serves(uint32_t kind);
    std::shared_ptr<CountryBuildLevel> badgeAt(const std::string& key) const { return itemAt(key); }
    size_t numBadges() const { return numItems(); }

private:
    void added(const CountryBuildEventData& at, const MapBuildReceiveVo& build) override;
    void changed(const CountryBuildEventData& at, const MapBuildReceiveVo& build) override;
    void release(std::shared_ptr<CountryBuildLevel> item) override;
};

}  // namespace game
