#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class TreasurySkin;

// The treasury's building panel over `TreasurySkin`. Its left button only
// cancels a running job: an idle treasury is not demolished from here.
class TreasuryMediator : public BuildingMediator {
public:
    TreasuryMediator();
    explicit TreasuryMediator(std::shared_ptr<TreasurySkin> view);

    void setBuildingData(BuildDataVo* value) override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<TreasurySkin>& treasuryView() const { return _treasuryView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

private:
    std::shared_ptr<TreasurySkin> _treasuryView;
};

}  // namespace game
