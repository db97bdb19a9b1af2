#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

class BuySkin;

// The recharge window: a full-screen panel on the common frame whose close
// button closes it as the back button does. When it is disposed it tells the
// main screen ("pay_money_back"), which shows its bottom bar again.
class BuyMediator : public PanelMediator {
public:
    BuyMediator();

    const std::shared_ptr<BuySkin>& skin() const { return _skin; }
    void dipsose() override;

protected:
    void initialize() override;

private:
    explicit BuyMediator(std::shared_ptr<BuySkin> skin);

    std::shared_ptr<BuySkin> _skin;
    rt::ScopedListener _closeListener;
};

}  // namespace game
