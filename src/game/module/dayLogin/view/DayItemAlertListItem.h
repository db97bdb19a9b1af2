#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

// One reward line of an award dialog: what a row's data names.
struct DayItemAlertEntry {
    uint32_t itemType = 0;
    uint32_t itemTypeNum = 0;
    std::string nameAdd;  // put after the name
};

// A reward row for a `DayItemAlertEntry`: the icon, the name and "x " with
// the count, from the item row, else from the equipment row; a type in
// neither table leaves the row empty.
class DayItemAlertListItem : public engine::JOpenListItem {
public:
    DayItemAlertListItem(double width, double height);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& countText() const { return _count; }
    const std::string& iconUrl() const { return _iconUrl; }

    void dispose() override;

private:
    double _width;
    double _height;
    std::string _iconUrl;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _count;
};

}  // namespace game
