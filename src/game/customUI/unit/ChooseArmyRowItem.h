#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JSlider;
}  // namespace engine

namespace game {

class JInputText;

// What the rows of both troop choosers share: a slider and a box with the
// count, kept in step. A drag or a typed count is held by ChooseArmyRules
// within the cap less the other rows and within the row's own troops, shown
// on both, written into the shared counts at the row's index, and then the
// chooser's recount runs. While the row writes to its own controls, their
// change handlers stand still.
class ChooseArmyRowItem : public engine::JOpenListItem {
public:
    ~ChooseArmyRowItem() override;

    // Sets the slider and runs the row change, even for the value it has.
    void setValue(uint32_t value);

    const std::shared_ptr<engine::JSlider>& slider() const { return _slider; }
    const std::shared_ptr<JInputText>& input() const { return _input; }

    // Hides the slider and the box at 0: a row without its troops chooses none.
    void clear() override;

    void dispose() override;

protected:
    // The count box's size.
    static constexpr double INPUT_WIDTH = 100, INPUT_HEIGHT = 32;

    explicit ChooseArmyRowItem(std::function<void()> changeValue);

    // Adds the slider (`sliderWidth` wide, from 0 to `maximum` in steps of
    // 1) and then the count box to the title; the row places them. Returns
    // the slider's height, that of its thumb.
    double addCountControls(double sliderWidth, double maximum);
    // Shows `value` on the slider and in the box without a row change.
    void showCount(uint32_t value);
    // The slider and the box on display again after a clear.
    void showCountControls();

    // The counts the row writes into, or null while there are none.
    virtual std::vector<uint32_t>* counts() = 0;
    // The most of all counts together.
    virtual uint32_t countCap() const = 0;
    // The most this row may hold of its own.
    virtual uint32_t ownLimit() const = 0;
    // Shows what the row kept beside the slider and the box (`limit` is the own limit it was held to).
    virtual void showKept(uint32_t kept, uint32_t limit);

private:
    void sliderChangeHandler();
    void onTyped();

    std::function<void()> _changeValueFunc;
    std::shared_ptr<engine::JSlider> _slider;
    std::shared_ptr<JInputText> _input;
    rt::ScopedListener _sliderListener, _touchListener;
    bool _settling = false;
};

}  // namespace game
