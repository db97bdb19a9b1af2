#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class ArmyMarchingSkin;

// The march queue panel, titled `march`; the HUD's marches button opens it.
class ArmyMarchingMediator : public PanelMediator {
public:
    ArmyMarchingMediator();

    const std::shared_ptr<ArmyMarchingSkin>& view() const { return _view; }
    void dipsose() override;

private:
    explicit ArmyMarchingMediator(std::shared_ptr<ArmyMarchingSkin> view);

    std::shared_ptr<ArmyMarchingSkin> _view;
};

}  // namespace game
