/*
 * Joins the shop and bag skin to the titled frame, passing no title; skin() yields null if the
 * panel is of another type.
 */
#include "game/module/buy/view/ShopBagMediator.h"

#include "game/module/buy/view/shopBag/ShopBagSkin.h"

namespace game {

ShopBagMediator::ShopBagMediator()
    : TitledFrameMediator(std::nullopt, engine::SkinBase::create<ShopBagSkin>()) {}

std::shared_ptr<ShopBagSkin> ShopBagMediator::skin() const {
    return std::dynamic_pointer_cast<ShopBagSkin>(panel());
}

}  // namespace game
