#pragma once

#include <memory>

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class MarketPlaceDeatilSkin;

// The resource sending window, titled `resource.resourceHelp`: sends the
// pending trade march with the chosen resources.
class MarketPlaceDeatilMediator : public PanelMediator {
public:
    MarketPlaceDeatilMediator();
    explicit MarketPlaceDeatilMediator(std::shared_ptr<MarketPlaceDeatilSkin> view);

    const std::shared_ptr<MarketPlaceDeatilSkin>& view() const { return _view; }

    void dipsose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<MarketPlaceDeatilSkin> _view;
};

}  // namespace game
