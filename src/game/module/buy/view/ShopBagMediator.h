#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The shop and bag window. For now its titled frame.
class ShopBagMediator : public TitledFrameMediator {
public:
    ShopBagMediator() : TitledFrameMediator(TypeTexts::word("shopBag.title")) {}
};

}  // namespace game
