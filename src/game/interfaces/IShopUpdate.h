#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class ShopInfoReceiveVo;

// The shop's goods changed: at the end of a shop list (no record) or after a
// purchase (its reply).
class IShopUpdate : public virtual IBaseInterFace {
public:
    virtual void updateShop(const ShopInfoReceiveVo* data) = 0;
};

}  // namespace game
