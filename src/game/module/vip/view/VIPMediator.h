#pragma once

#include "game/customUI/mediator/PanelMediator.h"
#include "game/module/vip/view/VIPSkin.h"

namespace game {

// The VIP window: the player's VIP level and its progress, every level's
// tile, the activation's time and the daily VIP figures. The HUD's VIP
// button opens it.
class VIPMediator : public PanelMediator {
public:
    static constexpr const char* TITLE = "VIP";

    VIPMediator();

    const std::shared_ptr<VIPSkin>& skinView() const { return _skin; }

private:
    explicit VIPMediator(std::shared_ptr<VIPSkin> skin);

    std::shared_ptr<VIPSkin> _skin;
};

}  // namespace game
