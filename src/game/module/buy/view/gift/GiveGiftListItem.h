#pragma once

#include <cstdint>
#include <memory>

#include "game/module/buy/view/shopBag/ShopBagRow.h"

namespace game {

class GoodsVo;
class MoneyText;

// One gold-shop offer of the gifts window with its gift button, which asks
// the server marks whether gifts may go, then for a confirmation, and then
// sends the gift for the member. Its data is an index into the shop keys.
class GiveGiftListItem : public ShopBagRow {
public:
    GiveGiftListItem(double width, uint32_t userId);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    void onGift();

    const std::shared_ptr<GoodsVo>& goods() const { return _goods; }
    const std::shared_ptr<GreenButton>& giftButton() const { return _gift; }

    void dispose() override;

private:
    uint32_t _userId;
    std::shared_ptr<GoodsVo> _goods;
    std::shared_ptr<GreenButton> _gift;
    std::shared_ptr<MoneyText> _price;
};

}  // namespace game
