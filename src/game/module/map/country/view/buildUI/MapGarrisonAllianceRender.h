#pragma once

#include <memory>

#include "game/module/map/country/view/buildUI/MapBuildDataRender.h"

namespace game {

// The pop-up of an ally's garrison: the owner's profile.
class MapGarrisonAllianceRender : public MapBuildDataRender {
public:
    MapGarrisonAllianceRender();
    ~MapGarrisonAllianceRender() override;

    const std::shared_ptr<GreenButton>& profileBtn() const { return _profileBtn; }

protected:
    void initRender() override;

private:
    std::shared_ptr<GreenButton> _profileBtn;
};

}  // namespace game
