#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JSlider;
class JTextField;
}  // namespace engine

namespace game {

class ChooseUint;
class JInputText;

// One troop type of the send-troops list: its picture and name, the troops
// that stay at home, a slider and a box with the count that goes. The count
// is written into the vector the list shares with every row, at the row's
// index, held within the cap less every other entry's count; after each
// change the panel's recount runs. Its data is the army type id.
class ChooseArmyListItem : public engine::JOpenListItem {
public:
    // The slider's maximum until the row has data.
    static constexpr double DEFAULT_MAXIMUM = 100000;
    static constexpr double ROW_HEIGHT = 110;

    ChooseArmyListItem(std::shared_ptr<std::vector<uint32_t>> values, std::function<void()> changeValue,
                       uint32_t maxTotal);
    ~ChooseArmyListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void setMaxTotal(uint32_t cap) { _maxTotal = cap; }
    uint32_t maxTotal() const { return _maxTotal; }
    // Sets the slider and runs the row change, even for the value it has.
    void setValue(uint32_t value);
    uint32_t armyType() const { return _armyType; }
    uint32_t owned() const;

    const std::shared_ptr<engine::JSlider>& slider() const { return _slider; }
    const std::shared_ptr<JInputText>& input() const { return _input; }
    const std::shared_ptr<engine::JTextField>& homeText() const { return _homeText; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _nameText; }
    const std::shared_ptr<ChooseUint>& icon() const { return _icon; }

    void dispose() override;

private:
    void sliderChangeHandler();
    void onTyped();

    std::shared_ptr<std::vector<uint32_t>> _values;
    std::function<void()> _changeValueFunc;
    uint32_t _maxTotal;
    uint32_t _armyType = 0;
    std::shared_ptr<ChooseUint> _icon;
    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<engine::JTextField> _homeText;
    std::shared_ptr<engine::JSlider> _slider;
    std::shared_ptr<JInputText> _input;
    rt::ScopedListener _sliderListener;
    rt::ScopedListener _touchListener;
    bool _settling = false;
};

}  // namespace game
