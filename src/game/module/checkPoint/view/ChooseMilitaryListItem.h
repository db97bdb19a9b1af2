#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/configs/database/vo/ConfigPairs.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Image;
class Quad;
}  // namespace rt

namespace engine {
class JSlider;
class JTextField;
}  // namespace engine

namespace game {

class ChooseUint;
class JInputText;

// One troop type a stage allows, in the checkpoint troop chooser: picture,
// name, a slider and a box with the count. All rows share one list of
// counts and one cap: a row keeps at most the cap less what the others hold
// (own troops play no part). A type whose research is unknown or running is
// locked: covered, with no slider. Its data is the entry's index.
class ChooseMilitaryListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 96;

    // What the chooser writes before it fills the list: the march cap (the
    // sliders' maximum and the limit of all counts together), the stage's
    // troop entries and their counts.
    struct Shared {
        uint32_t typeMax = 0;
        std::vector<CfgArmyNum> ownerList;
        std::vector<uint32_t> values;
    };

    ChooseMilitaryListItem(double width, std::shared_ptr<Shared> shared, std::function<void()> changeValue);
    ~ChooseMilitaryListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    // Sets the slider and runs the row change, even for the value it has.
    void setValue(uint32_t value);
    uint32_t armyId() const { return _armyId; }
    bool locked() const { return _locked; }

    const std::shared_ptr<engine::JSlider>& slider() const { return _slider; }
    const std::shared_ptr<JInputText>& input() const { return _input; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _nameText; }

    void dispose() override;

private:
    void sliderChangeHandler();
    void onTyped();
    void setLocked(bool value);

    double _width;
    std::shared_ptr<Shared> _shared;
    std::function<void()> _changeValueFunc;
    uint32_t _armyId = 0;
    bool _locked = false;
    std::shared_ptr<ChooseUint> _icon;
    std::shared_ptr<engine::JTextField> _nameText, _lockText;
    std::shared_ptr<engine::JSlider> _slider;
    std::shared_ptr<JInputText> _input;
    std::shared_ptr<rt::Quad> _cover;
    std::shared_ptr<rt::Image> _lock;
    rt::ScopedListener _sliderListener, _touchListener;
    bool _settling = false;
};

}  // namespace game
