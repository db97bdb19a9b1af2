#pragma once

#include <memory>

#include "game/module/map/country/view/buildUI/MapBuildDataRender.h"

namespace game {

// The pop-up of the player's own city: one wide button that goes home.
class MapBuildSelfRender : public MapBuildDataRender {
public:
    MapBuildSelfRender();
    ~MapBuildSelfRender() override;

    void onCollect() override;
    void onEnter();
    const std::shared_ptr<OperationButton>& enterBtn() const { return _enterBtn; }

protected:
    void initRender() override;
    void doLayout() override;

private:
    std::shared_ptr<OperationButton> _enterBtn;
};

}  // namespace game
