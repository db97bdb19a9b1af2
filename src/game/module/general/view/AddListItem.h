#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

// A row of one bonus line of a general (a group of `GeneralLogic::getAddTypes`):
// the effect's name on the left and "+", the value / 100 and "%" on the
// right; nothing for an effect type of 0. With `actionColor` a line not yet
// unlocked is drawn grey.
class AddListItem : public engine::JOpenListItem {
public:
    static constexpr uint32_t LOCKED_COLOUR = 0x8A8A8A;

    AddListItem(double width, double height = 24, uint32_t nameColor = 0xFFFFFF,
                uint32_t valueColor = 0x7CFC00, double fontSize = 0, bool actionColor = false);

    // "+15.5%" of 1550: hundredths of a percent in their shortest decimal form.
    static std::string valueText(uint32_t hundredths);

    void initUI() override;
    void setData(const std::any& value) override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& valueField() const { return _value; }

private:
    double _width, _height;
    uint32_t _nameColor, _valueColor;
    double _fontSize;
    bool _actionColor;
    std::shared_ptr<engine::JTextField> _name, _value;
};

}  // namespace game
