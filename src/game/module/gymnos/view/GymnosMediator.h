#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class GymnosSkinNew;

// The training ground's building panel: the common building panel over the
// recruiting view, titled "buildCommonname003" until the building's own name
// arrives with its record.
class GymnosMediator : public BuildingMediator {
public:
    GymnosMediator();
    explicit GymnosMediator(std::shared_ptr<GymnosSkinNew> view);

    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<GymnosSkinNew>& gymnosView() const { return _gymnosView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<GymnosSkinNew> _gymnosView;
};

}  // namespace game
