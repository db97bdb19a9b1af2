#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/view/CountryOverlayLayer.h"

namespace game {

class CountryBuildName;

// The name plates of the country map: owner name (with the alliance tag,
// and the home kingdom of a city from elsewhere), larger and coloured for
// the player's own objects, on cities, garrisons, alliance buildings,
// checkpoints (their title) and rebel armies (their name and level). A
// plate is made at the object's add, rewritten at its updates and dropped
// at its removal, at "clear_lay_data" and at logout.
class CountryBuildNameLayer : public CountryOverlayLayer, public IDataDispose {
public:
    static constexpr double OWN_SIZE = 28, OTHER_SIZE = 20;
    static constexpr const char* OWN_COLOR = "#a1f3ff";

    explicit CountryBuildNameLayer(const std::shared_ptr<engine::IsoMap>& map);
    ~CountryBuildNameLayer() override;

    static bool serves(uint32_t kind);
    // The plate's markup: player text escaped, the kind's replacement applied.
    static std::string plateText(const MapBuildReceiveVo& build);
    std::shared_ptr<CountryBuildName> plateAt(const std::string& key) const;
    size_t numPlates() const { return _items.size(); }

    void dataDispose() override { clear(); }
    void dispose() override;

private:
    void add(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    void change(const CountryBuildEventData& at, const MapBuildReceiveVo& build);
    // Text, size and level icon by the object's present record.
    static void fill(CountryBuildName& plate, const MapBuildReceiveVo& build);
    void centre(CountryBuildName& plate, double stageX) const;
    void remove(const std::string& key);
    void clear();

    std::map<std::string, std::shared_ptr<CountryBuildName>> _items;
    bool _registered = false;
};

}  // namespace game
