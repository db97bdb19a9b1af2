#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {
class JTextField;
}

namespace game {

class ItemUnit;

// A day of the sign-in window: the day's item cell, its label under it and
// the mark of its state over the cell.
class DayUint : public rt::Sprite {
public:
    static constexpr double CELL = 96;
    static constexpr double LABEL_HEIGHT = 26;
    static constexpr double WIDTH = CELL;
    static constexpr double HEIGHT = CELL + LABEL_HEIGHT;

    DayUint();

    void setUrl(const std::string& url);
    void setItemValue(const std::string& text);
    void setState(uint32_t value);
    uint32_t state() const { return _state; }
    const rt::DisplayObjectPtr& mark() const { return _mark; }
    const std::shared_ptr<engine::JTextField>& label() const { return _label; }

    void dispose() override;

private:
    uint32_t _state = 0;
    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<engine::JTextField> _label;
    rt::DisplayObjectPtr _mark;
};

}  // namespace game
