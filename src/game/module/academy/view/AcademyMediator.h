#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class AcademySkin;

// The academy's building panel: the common building panel over
// `AcademySkin`, whose research bars follow every job change.
class AcademyMediator : public BuildingMediator {
public:
    AcademyMediator();
    explicit AcademyMediator(std::shared_ptr<AcademySkin> view);

    void updateProgress() override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<AcademySkin>& academyView() const { return _academyView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

private:
    std::shared_ptr<AcademySkin> _academyView;
};

}  // namespace game
