#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class AltarSkin;

// The altar's building panel over `AltarSkin`, which gets the building's
// level and type.
class AltarMediator : public BuildingMediator {
public:
    // The panel of a tapped altar slot (`BuildingPanels`); at start-up.
    static void registerPanel();

    AltarMediator();
    explicit AltarMediator(std::shared_ptr<AltarSkin> view);

    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<AltarSkin>& altarView() const { return _altarView; }

    void dipsose() override;

private:
    std::shared_ptr<AltarSkin> _altarView;
};

}  // namespace game
