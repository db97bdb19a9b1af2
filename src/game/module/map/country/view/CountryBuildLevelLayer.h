#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace game {

class CountryBuildLevel;

// The level badges of the country map: the map picture "Level" + level on
// every resource tile, city and alliance building, placed at the object's
// add (never at an update) and dropped at its removal, at "clear_lay_data"
// and at logout.
class CountryBuildLevelLayer : public CountryOverlayLayer, public IDataDispose {
public:
    explicit CountryBuildLevelLayer(const std::shared_ptr<engine::IsoMap>& map);
    ~CountryBuildLevelLayer() override;

    // Whether a kind of object shows a badge.
    static bool serves(uint32_t kind);
    std::shared_ptr<CountryBuildLevel> badgeAt(const std::string& key) const;
    size_t numBadges() const { return _items.size(); }

    void dataDispose() override { clear(); }
    void dispose() override;

private:
    void add(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    void change(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    void remove(const std::string& key);
    void clear();

    std::map<std::string, std::shared_ptr<CountryBuildLevel>> _items;
    bool _registered = false;
};

}  // namespace game
