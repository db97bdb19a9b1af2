#pragma once

#include "game/customUI/mediator/PanelMediator.h"

namespace game {

class ShopBagSkin;

// The shop and bag window: the panel behaviour of the frame over its skin.
class ShopBagMediator : public PanelMediator {
public:
    ShopBagMediator();

    std::shared_ptr<ShopBagSkin> skin() const;
};

}  // namespace game
