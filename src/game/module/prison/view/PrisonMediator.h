#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class PrisonSkin;

// The prison's building panel: the common building panel over `PrisonSkin`,
// which gets the building's level and type for its help.
class PrisonMediator : public BuildingMediator {
public:
    PrisonMediator();
    explicit PrisonMediator(std::shared_ptr<PrisonSkin> view);

    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<PrisonSkin>& prisonView() const { return _prisonView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

private:
    std::shared_ptr<PrisonSkin> _prisonView;
};

}  // namespace game
