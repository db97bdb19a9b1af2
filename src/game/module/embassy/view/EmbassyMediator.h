#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class EmbassySkin;

// The embassy's building panel over `EmbassySkin`.
class EmbassyMediator : public BuildingMediator {
public:
    EmbassyMediator();
    explicit EmbassyMediator(std::shared_ptr<EmbassySkin> view);

    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<EmbassySkin>& embassyView() const { return _embassyView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

private:
    std::shared_ptr<EmbassySkin> _embassyView;
};

}  // namespace game
