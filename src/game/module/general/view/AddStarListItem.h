#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class GeneralCfgVo;
class GeneralStarGroup;

// A row of one star of a general: the star count with the star word, that
// many stars out of `_totalMax` (the general's most stars; 5 without the
// general's row), and, given the general's row, what the
// star adds per level ("+", starProp n / 100, "%"), grey from the row of
// the general's starting star count on. Its data is the star number from 1.
class AddStarListItem : public engine::JOpenListItem {
public:
    AddStarListItem(double width, double height = 24, uint32_t nameColor = 0x49200C,
                    uint32_t valueColor = 0x00531C, double fontSize = 0,
                    std::shared_ptr<const GeneralCfgVo> general = nullptr);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }
    void setTxtColor(uint32_t value);
    void setNumColor(uint32_t value);

    const std::shared_ptr<engine::JTextField>& label() const { return _label; }
    const std::shared_ptr<engine::JTextField>& valueField() const { return _value; }
    const std::shared_ptr<GeneralStarGroup>& starGroup() const { return _stars; }

private:
    double _width, _height;
    uint32_t _nameColor, _valueColor;
    double _fontSize;
    std::shared_ptr<const GeneralCfgVo> _general;
    uint32_t _totalMax;
    std::shared_ptr<engine::JTextField> _label, _value;
    std::shared_ptr<GeneralStarGroup> _stars;
};

}  // namespace game
