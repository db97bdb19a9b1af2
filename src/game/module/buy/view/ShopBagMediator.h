#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class ShopBagSkin;

// The shop and bag window: the panel behaviour of the frame over its skin,
// which titles itself.
class ShopBagMediator : public TitledFrameMediator {
public:
    ShopBagMediator();

    std::shared_ptr<ShopBagSkin> skin() const;
};

}  // namespace game
