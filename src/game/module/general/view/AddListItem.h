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
// right; an empty line or an effect type of 0 leaves the row as it was. With
// `actionColor` a line not yet unlocked is drawn grey.
class AddListItem : public engine::JOpenListItem {
public:
    static constexpr uint32_t NAME_COLOUR = 0x49200C;
    static constexpr uint32_t VALUE_COLOUR = 0x00531C;
    static constexpr uint32_t LOCKED_COLOUR = 0x4A4A71;

    AddListItem(double width, double height = 24, uint32_t nameColor = NAME_COLOUR,
                uint32_t valueColor = VALUE_COLOUR, double fontSize = 0, bool actionColor = false);

    // "+15.5%" of 1550: hundredths of a percent in their shortest decimal form.
    static std::string valueText(uint32_t hundredths);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }
    void setTxtColor(uint32_t value);
    void setNumColor(uint32_t value);
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& valueField() const { return _value; }

protected:
    double _width, _height;
    uint32_t _nameColor, _valueColor;
    double _fontSize;
    bool _actionColor;
    std::shared_ptr<engine::JTextField> _name, _value;
};

}  // namespace game
