#pragma once

#include <memory>

#include "game/module/map/country/view/buildUI/MapBuildDataRender.h"

namespace game {

// The pop-up of the player's own garrison: recall the march, or see its troops.
class MapGarrisonSelfRender : public MapBuildDataRender {
public:
    MapGarrisonSelfRender();
    ~MapGarrisonSelfRender() override;

    void onRecall();
    void onTroops();
    const std::shared_ptr<OperationButton>& recallBtn() const { return _recallBtn; }
    const std::shared_ptr<OperationButton>& troopsBtn() const { return _troopsBtn; }

protected:
    void initRender() override;

private:
    std::shared_ptr<OperationButton> _recallBtn;
    std::shared_ptr<OperationButton> _troopsBtn;
};

}  // namespace game
