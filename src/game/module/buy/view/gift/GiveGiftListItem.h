#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class GoodsVo;
class GreenButton;
class ItemUnit;
class MoneyText;

// One gold-shop offer of the gifts window with its gift button, which asks
// the server marks whether gifts may go, then for a confirmation, and then
// sends the gift for the member.
class GiveGiftListItem : public engine::JOpenListItem {
public:
    GiveGiftListItem(double width, double height, uint32_t userId);

    void initUI() override;
    void setData(const std::any& value) override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }

    void onGift();

    const std::shared_ptr<GoodsVo>& goods() const { return _goods; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<GreenButton>& giftButton() const { return _gift; }

    void dispose() override;

private:
    double _width, _height;
    uint32_t _userId;
    std::shared_ptr<GoodsVo> _goods;
    std::shared_ptr<ItemUnit> _cell;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<GreenButton> _gift;
    std::shared_ptr<MoneyText> _price;
};

}  // namespace game
