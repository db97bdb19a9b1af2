#pragma once

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

// The recharge window: a full-screen panel on the common frame. When it is
// disposed it tells the main screen ("pay_money_back"), which shows its
// bottom bar again.
class BuyMediator : public PanelMediator {
public:
    BuyMediator();

    void dipsose() override;
};

}  // namespace game
