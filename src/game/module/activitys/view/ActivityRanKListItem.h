#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

// One award of a rank band, 80 high: the item's icon and name and the
// amount at the right, over a separator line. Its data is an `ActivityAward`.
class ActivityRanKListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 80;

    explicit ActivityRanKListItem(double width) : _width(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& amountText() const { return _amount; }
    const std::shared_ptr<engine::JIcon>& icon() const { return _icon; }

    void dispose() override;

private:
    double _width;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _amount;
};

}  // namespace game
