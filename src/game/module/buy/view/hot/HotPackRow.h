#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ItemUnit;

// One gift pack on a screen of its own: its box, name, description, bonus
// gold and a buy button that pays for it. Its data is the pack id.
class HotPackRow : public engine::JOpenListItem {
public:
    HotPackRow(double width, double height);

    void initUI() override;
    void setData(const std::any& value) override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }

    void onBuy();

    uint32_t giftId() const { return _giftId; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JButton>& buyButton() const { return _buy; }

    void dispose() override;

private:
    double _width, _height;
    uint32_t _giftId = 0;
    std::shared_ptr<ItemUnit> _box;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JTextField> _bonus;
    std::shared_ptr<engine::JButton> _buy;
    std::shared_ptr<engine::JTextField> _price;
};

}  // namespace game
