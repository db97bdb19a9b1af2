/*
 * Builds a row of a minus button, a slider and a plus button, and passes slider changes on to one
 * handler. The slider gets the width the buttons leave, so the left button must exist before it,
 * and the right button is placed from the slider's end. Until initilize has run the parts are
 * null: value then reads 0 and setValue drops its argument.
 */
#include "game/customUI/others/TwoButtonSlider.h"

#include "engine/display/JSlider.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr int ICON_PADDING = 7;

std::shared_ptr<GreenButton> iconButton(const char* icon) {
    auto button = std::make_shared<GreenButton>();
    button->setIconPading(ICON_PADDING);
    button->setIcon(engine::SkinAssets::image(icon));
    return button;
}

}  // namespace

TwoButtonSlider::TwoButtonSlider(double viewWidth, std::function<void()> sliderChangeHandler)
    : ViewBaseSkin(viewWidth), _sliderChangeHandler(std::move(sliderChangeHandler)) {}

TwoButtonSlider::~TwoButtonSlider() = default;

void TwoButtonSlider::initilize() {
    btn = iconButton("img_jian");
    addChild(btn);

    auto thumb = engine::SkinAssets::image("img_huakuai");
    double height = thumb->height();
    // The left button's width is taken off twice, as the right one is made later with the same
    // padding. A view of 300 with buttons of 40 gives a slider of 220, and the right button starts
    // at 260.
    slider = std::make_shared<engine::JSlider>(_viewWidth - 2 * btn->width(), height, height, thumb,
                                               engine::SkinAssets::s9("s9_huakuaicao"));
    slider->setMinimum(0);
    slider->setMaximum(DEFAULT_MAXIMUM);
    slider->setStep(1);
    slider->setPage(10);
    slider->setX(btn->width());
    _sliderListener = slider->addEventListener(rt::ControlEvents::CHANGE, [this](rt::Event&) {
        if (_sliderChangeHandler) {
            auto handler = _sliderChangeHandler;  // it may replace itself
            handler();
        }
    });
    addChild(slider);

    btn2 = iconButton("img_add");
    btn2->setX(slider->x() + slider->explicitWidth());
    addChild(btn2);
}

double TwoButtonSlider::value() const {
    return slider ? slider->value() : 0;
}

void TwoButtonSlider::setValue(double value) {
    if (slider) slider->setValue(value);
}

void TwoButtonSlider::dispose() {
    if (isDisposed()) return;
    // Handler and listener go first, so nothing raised while the parts are removed reaches the
    // owner.
    _sliderChangeHandler = nullptr;
    _sliderListener.reset();
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(btn), rt::DisplayObjectPtr(btn2), rt::DisplayObjectPtr(slider)})
        if (part) part->removeFromParent(true);
    btn.reset();
    btn2.reset();
    slider.reset();
    ViewBaseSkin::dispose();
}

}  // namespace game
