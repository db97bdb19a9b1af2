#pragma once

#include <memory>
#include <string>

#include "game/module/buy/view/shopBag/ShopBagRow.h"

namespace game {

class GoodsVo;
class MoneyText;

// A gold-shop offer: the buy button opens the quantity chooser; the use
// button, for items used at once, uses a copy the player holds. Its data
// is an index into the shop keys of `ItemAnalysisData`.
class ShopListItem : public ShopBagRow {
public:
    // The box whose contents a `systemComm` row names.
    static constexpr uint32_t COMM_BOX = 600017;
    static constexpr uint32_t COMM_BOX_ROW = 100;
    static constexpr uint32_t GIFT_SUB_TYPE = 5;

    explicit ShopListItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    void onBuy();
    void onUse();

    const std::string& key() const { return _key; }
    const std::shared_ptr<GoodsVo>& goods() const { return _goods; }
    uint32_t owned() const { return _owned; }
    const std::shared_ptr<GreenButton>& buyButton() const { return _buy; }
    const std::shared_ptr<GreenButton>& useButton() const { return _use; }
    const std::shared_ptr<MoneyText>& price() const { return _price; }

    void dispose() override;

private:
    std::string _key;
    std::shared_ptr<GoodsVo> _goods;
    uint32_t _owned = 0;
    std::shared_ptr<GreenButton> _buy;
    std::shared_ptr<MoneyText> _price;
    std::shared_ptr<GreenButton> _use;
};

}  // namespace game
