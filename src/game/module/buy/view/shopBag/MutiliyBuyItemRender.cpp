/*
 * Keeps one number, the chosen count, in step across a slider, a minus and a plus button, a number
 * box and the total drawn on the buy button. showRender stores the goods and the maximum, and
 * initDisplayContent builds the controls from them. Each control changes the count only through
 * setCount, which clamps it, hands it to the dialog's params and refreshes the other controls. The
 * two lower buttons close the dialog with BUY or CANCEL, and the count is then read from the
 * params.
 */
#include "game/module/buy/view/shopBag/MutiliyBuyItemRender.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ItemTexts.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// The description starts at 80 and is 100 high, so it ends at 180, 16 above the slider row at 196.
constexpr double SIDE = 30, TOP = 80, SLIDER_Y = 196, BOX_WIDTH = 90;
constexpr uint32_t DES_COLOUR = 0x5A3A1E;  // dark on the dialog's light paper

}  // namespace

MutiliyBuyItemRender::MutiliyBuyItemRender() = default;

// Once the content is built, a further call returns before it touches the goods or the maximum.
// Data of another type leaves the defaults in place: a maximum of 1 and an empty GoodsVo.
void MutiliyBuyItemRender::showRender(const std::any& data) {
    if (_built) return;
    // The maximum comes first: the content is built from it.
    if (const auto* params = std::any_cast<Params>(&data)) {
        _vo = params->vo;
        // A maximum of 0 becomes 1, because std::clamp in setCount needs an upper bound no lower
        // than its lower bound of 1.
        _maxNum = std::max<uint32_t>(1, params->maxNum);
    }
    auto row = _vo.staticVo();
    AlertDefaultRender::showRender(
        engine::RenderParams{{"title", row ? ItemTexts::displayName(*row, _vo.nItemData1) : std::string()},
                             {"renderHeight", HEIGHT}});
}

void MutiliyBuyItemRender::initDisplayContent() {
    _built = true;
    const double width = _renderWidth;
    auto row = _vo.staticVo();
    _cell = engine::JUnit::create<ItemUnit>();
    _cell->setX(SIDE);
    _cell->setY(TOP);
    _cell->setTouchable(false);
    if (row && engine::Pools::resource) _cell->setUrl(ItemCfgLogic::iconUrl(*row));
    addChild(_cell);
    // The text takes what the icon leaves. With a width of 500 and an icon 80 wide, it starts at
    // 30 + 80 + 16 = 126 and is 500 - 126 - 30 = 344 wide.
    const double textX = SIDE + _cell->width() + 16;
    _des = std::make_shared<engine::JTextField>(std::max(1.0, width - textX - SIDE), 100,
                                                row ? TypeTexts::dbName(row->des) : "", DES_COLOUR);
    _des->setFontSize(18);
    _des->setHAlign(rt::HAlign::Left);
    _des->setVAlign(rt::VAlign::Top);
    _des->setX(textX);
    _des->setY(TOP);
    _des->setTouchable(false);
    addChild(_des);

    // A change reported while the controls are still being built is dropped, since _buy is null
    // until near the end. With a width of 500 the slider is 340 wide and ends at 370, 10 before
    // the number box at 380.
    _slider = engine::ViewBaseSkin::create<TwoButtonSlider>(width - 2 * SIDE - BOX_WIDTH - 10, [this] {
        if (_slider && _buy) setCount(uint32_t(std::max(0.0, _slider->value())));
    });
    _slider->setX(SIDE);
    _slider->setY(SLIDER_Y);
    _slider->slider->setMinimum(1);
    _slider->slider->setMaximum(_maxNum);
    _slider->slider->setStep(1);
    _slider->slider->setPage(10);
    addChild(_slider);
    _slider->btn->setName("chooser:minus");
    _slider->btn2->setName("chooser:plus");
    // The test against 1 comes before the subtraction, so the unsigned count never wraps below
    // zero; the plus button stops at the maximum in the same way.
    _listeners.emplace_back(_slider->btn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        if (_count > 1) setCount(_count - 1);
    }));
    _listeners.emplace_back(_slider->btn2->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        if (_count < _maxNum) setCount(_count + 1);
    }));
    auto box = engine::SkinAssets::s9("s9_TextBg1", BOX_WIDTH, 44);
    box->setX(width - SIDE - BOX_WIDTH);
    box->setY(SLIDER_Y);
    box->setTouchable(false);
    addChild(box);
    _countText = std::make_shared<engine::JTextField>(BOX_WIDTH, 44, "", 0xFFFFFF);
    _countText->setFontSize(22);
    _countText->setX(box->x());
    _countText->setY(box->y());
    _countText->setTouchable(false);
    addChild(_countText);

    const double buttonY = _renderHeight - BUTTON_HEIGHT - 22;
    _cancel = std::make_shared<RedButton>(TypeTexts::word("cannel"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _cancel->setName("chooser:cancel");
    // The buttons are centred on one quarter and three quarters of the width, at 125 and 375 for a
    // width of 500.
    _cancel->setX(width / 4 - BUTTON_WIDTH / 2);
    _cancel->setY(buttonY);
    _listeners.emplace_back(_cancel->addEventListener(rt::PackButton::TRIGGERED,
                                                      [this](rt::Event&) { dispatchCloseEvent(CANCEL); }));
    addChild(_cancel);
    _buy = std::make_shared<GreenButton>(TypeTexts::word("Confirm"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _buy->setText(TypeTexts::word("shopBag.buy") + "\n ");
    _buy->setName("chooser:buy");
    _buy->setX(width * 3 / 4 - BUTTON_WIDTH / 2);
    _buy->setY(buttonY);
    _listeners.emplace_back(
        _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { dispatchCloseEvent(BUY); }));
    addChild(_buy);
    // The total stands on the label's second line.
    _total = std::make_shared<MoneyText>(BUTTON_WIDTH * 2 / 3);
    // The total lies over the button, so it must let taps through to it.
    _total->setTouchable(false);
    _total->setY(BUTTON_HEIGHT / 2);
    _buy->content()->addChild(_total);
    // This must come last, when the slider, number box and total all exist. _count is still 0, so
    // the early return in setCount cannot apply and every control gets its first value.
    setCount(1);
}

void MutiliyBuyItemRender::setCount(uint32_t value) {
    value = std::clamp<uint32_t>(value, 1, _maxNum);
    // The text is compared as well as the count, so a number box that does not yet show the count
    // is still filled.
    if (value == _count && _countText && _countText->text() == std::to_string(value)) return;
    _count = value;
    setParams(_count);
    // Only the whole part is compared, so a slider already standing at the count is left alone
    // when the change came from its own callback.
    if (_slider && uint32_t(_slider->value()) != value) _slider->setValue(value);
    if (_countText) _countText->setText(std::to_string(_count));
    if (_total) {
        _total->setValue(total());
        // The total's width depends on its digits, so it is centred again after each new value.
        _total->setX((_buy->buttonWidth() - _total->width()) / 2);
    }
    if (_buy) _buy->setEnabled(_count > 0);
}

void MutiliyBuyItemRender::dispose() {
    if (isDisposed()) return;
    // The listeners go first because their lambdas hold a bare this, while the buttons are shared
    // and may outlive the dialog.
    _listeners.clear();
    if (_cell) _cell->dispose();
    if (_slider) _slider->dispose();
    _cell.reset();
    _slider.reset();
    _des.reset();
    _countText.reset();
    _cancel.reset();
    _buy.reset();
    _total.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
