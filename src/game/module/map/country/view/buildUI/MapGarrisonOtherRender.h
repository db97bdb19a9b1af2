#pragma once

#include <memory>

#include "game/module/map/country/view/buildUI/MapBuildDataRender.h"

namespace game {

// The pop-up of anyone else's garrison: profile, scout and attack, with no
// question first.
class MapGarrisonOtherRender : public MapBuildDataRender {
public:
    MapGarrisonOtherRender();
    ~MapGarrisonOtherRender() override;

    void onScout();
    void onAttack();
    const std::shared_ptr<GreenButton>& profileBtn() const { return _profileBtn; }
    const std::shared_ptr<OperationButton>& scoutBtn() const { return _scoutBtn; }
    const std::shared_ptr<OperationButton>& attackBtn() const { return _attackBtn; }

protected:
    void initRender() override;

private:
    std::shared_ptr<GreenButton> _profileBtn;
    std::shared_ptr<OperationButton> _scoutBtn;
    std::shared_ptr<OperationButton> _attackBtn;
};

}  // namespace game
