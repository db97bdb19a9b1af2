#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JSlider;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class JInputText;

// One resource of the sending window: its icon and name, a slider from 0 to
// the amount held at opening and a digits-only number field that follows
// the slider. Setting `index` (0 wood, 1 stone, 2 ore, 3 food, 4 coins)
// gives the row its resource; every change of the slider that the player
// makes reports the new value and the row's index.
class MarketPlaceDeatilListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 100;
    static constexpr double MIN_HEIGHT = 60;
    static constexpr size_t ROWS = 5;
    // A row's number field is named this and the row index, for a finger.
    static constexpr const char* AMOUNT_NAME = "marketAmount";

    using ChangeCall = std::function<void(uint32_t value, size_t index)>;
    // The amounts held at opening, by row index.
    using Amounts = std::array<uint32_t, ROWS>;

    // Rows shrink down to MIN_HEIGHT so that the window fits a landscape stage.
    MarketPlaceDeatilListItem(double width, double height, const Amounts& held);
    ~MarketPlaceDeatilListItem() override;

    // The resource code of row i: 104 wood, 103 stone, 106 ore, 105 food, 102 coins.
    static uint32_t codeOf(size_t index);

    void initUI() override;
    void setIndex(int value) override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }

    // Moves the slider and the number field without reporting.
    void showValue(uint32_t value);
    uint32_t value() const;
    // Sets the slider as if the player typed the amount: cut to the slider's bounds.
    void typeAmount(const std::string& digits);

    std::shared_ptr<engine::JSlider> slider;
    uint32_t resourceType = 0;
    ChangeCall onChange;

    const std::shared_ptr<JInputText>& numberField() const { return _number; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }

    void dispose() override;

private:
    void report();

    double _width;
    double _height;
    Amounts _held;
    bool _quiet = false;
    std::shared_ptr<rt::Image> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<JInputText> _number;
    rt::ScopedListener _sliderListener;
};

}  // namespace game
