#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class MarketPlaceSkin;

// The marketplace's building panel over `MarketPlaceSkin`. Opening it with
// an alliance asks for the alliance's members.
class MarketPlaceMediator : public BuildingMediator {
public:
    MarketPlaceMediator();
    explicit MarketPlaceMediator(std::shared_ptr<MarketPlaceSkin> view);

    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<MarketPlaceSkin>& marketView() const { return _marketView; }

    // Puts the panel among the panels a tapped city slot opens, and lends
    // the map's allied-city pop-up the resource sending window.
    static void registerPanel();

    void dipsose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<MarketPlaceSkin> _marketView;
};

}  // namespace game
