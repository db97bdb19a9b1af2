#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/module/map/country/view/CountryBuildName.h"
#include "game/module/map/country/view/CountryCellOverlay.h"

namespace game {

// The name plates of the country map: owner name (with the alliance tag,
// and the home kingdom of a city from elsewhere), larger and coloured for
// the player's own objects, on cities, garrisons, alliance buildings,
// checkpoints (their title) and rebel armies (their name and level). A
// plate is made at the object's add, rewritten at its updates and dropped
// at its removal, at "clear_lay_data" and at logout.
class CountryBuildNameLayer : public CountryCellOverlay<CountryBuildName> {
public:
    static constexpr double OWN_SIZE = 28, OTHER_SIZE = 20;
    static constexpr const char* OWN_COLOR = "#a1f3ff";

    explicit CountryBuildNameLayer(const std::shared_ptr<engine::IsoMap>& map);

    static bool serves(uint32_t kind);
    // The plate's markup: player text escaped, the kind's replacement applied.
    static std::string plateText(const MapBuildReceiveVo& build);
    std::shared_ptr<CountryBuildName> plateAt(const std::string& key) const { return itemAt(key); }
    size_t numPlates() const { return numItems(); }

private:
    void added(const CountryBuildEventData& at, const MapBuildReceiveVo& build) override;
    void changed(const CountryBuildEventData& at, const MapBuildReceiveVo& build) override;
    // Text, size and level icon by the object's present record.
    static void fill(CountryBuildName& plate, const MapBuildReceiveVo& build);
    void centre(CountryBuildName& plate, double stageX) const;
};

}  // namespace game
