#pragma once

#include <any>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class ItemUnit;

// A divine weapon (data: its item type): the ranking's name on a red strip,
// the weapon's icon, name and description.
class GodWeaponItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 160;

    explicit GodWeaponItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& rankText() const { return _rank; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }

    void dispose() override;

private:
    double _width;
    std::shared_ptr<engine::JTextField> _rank;
    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
};

}  // namespace game
