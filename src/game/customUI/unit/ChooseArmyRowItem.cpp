/*
 * Keeps a slider, a typed box and one entry of a shared list of counts at the same number. A drag
 * enters at sliderChangeHandler; a typed number reaches the same handler through onTyped and
 * setValue. The handler clamps the number, stores it, shows it and then calls the owner's recount.
 * _settling is raised around writes to the controls, because a change event from such a write
 * would otherwise enter the handlers again. A subclass supplies the list, the cap and the row's
 * limit, and calls addCountControls to create the controls.
 */
#include "game/customUI/unit/ChooseArmyRowItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JSlider.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ChooseArmyRules.h"
#include "game/customUI/others/JInputText.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/input/TouchEvent.h"

namespace game {

namespace {

constexpr double TRACK_HEIGHT = 16, THUMB_HEIGHT = 44;

}  // namespace

ChooseArmyRowItem::ChooseArmyRowItem(std::function<void()> changeValue)
    : _changeValueFunc(std::move(changeValue)) {}

ChooseArmyRowItem::~ChooseArmyRowItem() = default;

// Without a thumb picture the slider takes THUMB_HEIGHT, so the returned height can still be used
// for placing the controls.
double ChooseArmyRowItem::addCountControls(double sliderWidth, double maximum) {
    auto thumb = engine::SkinAssets::image("img_huakuai");
    const double thumbHeight = thumb ? thumb->height() : THUMB_HEIGHT;
    _slider = std::make_shared<engine::JSlider>(sliderWidth, thumbHeight, TRACK_HEIGHT, thumb,
                                                engine::SkinAssets::s9("s9_huakuaicao"));
    _slider->setMinimum(0);
    _slider->setMaximum(maximum);
    _slider->setStep(1);
    _sliderListener =
        _slider->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) { sliderChangeHandler(); });
    // Dragging the slider never scrolls the list.
    _touchListener = _slider->addEventListener(rt::TouchEvent::TOUCH, [](rt::Event& event) {
        if (const auto* touch = dynamic_cast<rt::TouchEvent*>(&event);
            touch && touch->getTouch(nullptr, rt::TouchPhase::BEGAN))
            event.stopPropagation();
    });
    title()->addChild(_slider);

    _input = std::make_shared<JInputText>(INPUT_WIDTH, INPUT_HEIGHT, "", "s9_shuzhixianshi");
    _input->setText("0");
    _input->setChangeFunc([this] { onTyped(); });
    title()->addChild(_input);
    return thumbHeight;
}

void ChooseArmyRowItem::showCount(uint32_t value) {
    if (!_slider || !_input) return;
    _settling = true;
    _slider->setValue(value);
    _input->setText(std::to_string(value));
    _settling = false;
}

// The reset to 0 goes through showCount, so the row's entry in the shared counts stays as it is
// and no recount runs.
void ChooseArmyRowItem::clear() {
    showCount(0);
    if (_slider) _slider->setVisible(false);
    if (_input) _input->setVisible(false);
    engine::JOpenListItem::clear();
}

void ChooseArmyRowItem::showCountControls() {
    if (_slider) _slider->setVisible(true);
    if (_input) _input->setVisible(true);
}

// The handler is silenced while the slider is set and then called directly, so it runs once
// whether or not the slider reports a change.
void ChooseArmyRowItem::setValue(uint32_t value) {
    if (!_slider) return;
    _settling = true;
    _slider->setValue(value);
    _settling = false;
    sliderChangeHandler();
}

void ChooseArmyRowItem::onTyped() {
    if (!_slider || !_input || _settling) return;
    // A long digit string saturates at what the slider allows instead of overflowing;
    // the row change runs even when the slider keeps its value, so the box shows what was kept.
    setValue(ChooseArmyRules::typedCount(_input->text(), static_cast<uint32_t>(_slider->maximum())));
}

void ChooseArmyRowItem::showKept(uint32_t, uint32_t) {}

void ChooseArmyRowItem::sliderChangeHandler() {
    if (!_slider || _settling) return;
    std::vector<uint32_t>* values = counts();
    const int at = index();
    // A row without a list, or with an index outside it, returns before anything is written.
    if (!values || at < 0 || static_cast<size_t>(at) >= values->size()) return;
    const uint32_t limit = ownLimit();
    // Negative values become 0 first, since converting a negative double to an unsigned type is
    // undefined.
    const auto wanted = static_cast<uint32_t>(std::max(0.0, _slider->value()));
    const uint32_t kept =
        ChooseArmyRules::clampRow(*values, static_cast<size_t>(at), countCap(), limit, wanted);
    _settling = true;
    // The slider moves back to the kept count, so a drag past the limit does not stay on display.
    _slider->setValue(kept);
    (*values)[static_cast<size_t>(at)] = kept;
    showKept(kept, limit);
    if (_input) _input->setText(std::to_string(kept));
    _settling = false;
    if (_changeValueFunc) {
        auto recount = _changeValueFunc;  // the recount may refill the list that holds this row
        recount();
    }
}

// The listeners and the box's callback capture this as a raw pointer, so they are dropped before
// the base disposes the row.
void ChooseArmyRowItem::dispose() {
    if (isDisposed()) return;
    _sliderListener.reset();
    _touchListener.reset();
    _changeValueFunc = nullptr;
    if (_input) _input->setChangeFunc({});
    JOpenListItem::dispose();
}

}  // namespace game
