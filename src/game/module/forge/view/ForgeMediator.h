#pragma once

#include <cstdint>
#include <memory>

#include "game/module/city/panel/BuildingMediator.h"

namespace game {

class ForgeSkin;

// The forge's building panel (building type 5): the common building panel
// over `ForgeSkin`, following the forging job (queue type 6) on each
// "main_time_queue_update".
class ForgeMediator : public BuildingMediator {
public:
    ForgeMediator();
    explicit ForgeMediator(std::shared_ptr<ForgeSkin> view);

    void updateProgress() override;
    void setBuildingLevel(uint32_t value) override;
    void setBuildingType(uint32_t value) override;
    const std::shared_ptr<ForgeSkin>& forgeView() const { return _forgeView; }

    // Puts the panel among the panels a tapped city slot or the queue list opens.
    static void registerPanel();

    void dipsose() override;

private:
    std::shared_ptr<ForgeSkin> _forgeView;
};

}  // namespace game
