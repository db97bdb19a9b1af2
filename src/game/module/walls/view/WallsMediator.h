#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class BuildDataVo;
class WallsSkin;

// The wall's building panel: the common building panel over `WallsSkin`,
// re-deriving the trap training bar (type 4, sub-type 8) and the repair bar
// (type 7, sub-type 18) from the time queues after every queue change. The
// wall cannot be demolished: its left button only cancels a running upgrade.
class WallsMediator : public BuildingMediator {
public:
    WallsMediator();
    explicit WallsMediator(std::shared_ptr<WallsSkin> view);

    void updateProgress() override;
    void setBuildingData(BuildDataVo* value) override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<WallsSkin>& wallsView() const { return _wallsView; }

    // Puts the panel among the panels a tapped city slot opens.
    static void registerPanel();

    void dipsose() override;

protected:
    void initialize() override;

private:
    void showTraining();

    std::shared_ptr<WallsSkin> _wallsView;
};

}  // namespace game
