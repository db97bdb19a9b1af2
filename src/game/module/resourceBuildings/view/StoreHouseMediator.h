#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class StoreHouseSkin;

// The storehouse's building panel over `StoreHouseSkin`, which gets the building's level and type.
class StoreHouseMediator : public BuildingMediator {
public:
    StoreHouseMediator();
    explicit StoreHouseMediator(std::shared_ptr<StoreHouseSkin> view);

    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<StoreHouseSkin>& storeView() const { return _storeView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

private:
    std::shared_ptr<StoreHouseSkin> _storeView;
};

}  // namespace game
