#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace game {

class CountryBuildState;

// The state icons of the country map, over the tile: who gathers a resource
// tile, a city's title, captured generals or a ransom waiting. An icon
// follows every add and update of its object and goes with its removal, at
// "re_connet" and at logout.
class CountryStateLayer : public CountryOverlayLayer, public IDataDispose {
public:
    static constexpr double RISE = 20;

    explicit CountryStateLayer(const std::shared_ptr<engine::IsoMap>& map);
    ~CountryStateLayer() override;

    std::shared_ptr<CountryBuildState> iconAt(const std::string& key) const;
    size_t numIcons() const { return _items.size(); }

    void dataDispose() override { clear(); }
    void dispose() override;

private:
    void add(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    void change(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    std::shared_ptr<CountryBuildState> make(const std::string& key, const std::string& name);
    void place(CountryBuildState& icon, const rt::Point& stagePos) const;
    void remove(const std::string& key);
    void clear();

    std::map<std::string, std::shared_ptr<CountryBuildState>> _items;
    bool _registered = false;
};

}  // namespace game
