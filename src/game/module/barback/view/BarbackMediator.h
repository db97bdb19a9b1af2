#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class BarbackSkin;

// The barracks' building panel: the common building panel over
// `BarbackSkin`, showing the troop training jobs (type 4, sub-type 7) after
// the building's own bar on every queue change.
class BarbackMediator : public BuildingMediator {
public:
    BarbackMediator();
    explicit BarbackMediator(std::shared_ptr<BarbackSkin> view);

    void updateProgress() override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<BarbackSkin>& barbackView() const { return _barbackView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

private:
    std::shared_ptr<BarbackSkin> _barbackView;
};

}  // namespace game
