/*
 * Lets the player pick how many of one good to buy and reports that number to whoever opened the
 * pop-over. The static opener packs its arguments into named parameters, showRender unpacks them
 * once, and build lays out the widgets from them. After that, slider, minus and plus all go
 * through setCount, which holds the clamped count and refreshes slider, number, total and buy
 * button from it. Confirming passes the count to the callback and then closes. No money or stock
 * is touched here: the caller supplies the maximum and does the purchase.
 */
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopBuyRender.h"

#include <algorithm>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ItemTexts.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/TwoButtonSlider.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AlliancePriceLine.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t GOLD = 0xFFE27A, PALE = 0xFFF2CC, TITLE_RED = 0x8E1B12;
constexpr double SIDE = 16, HEADER = 30, BUTTON_WIDTH = 150, BOX_WIDTH = 80, ICON = 30;

}  // namespace

// The keys written here must match the ones showRender looks up, and each value must keep the type
// asked for there, such as GoodsVo or CallBack. A parameter that is not found leaves the member at
// its default.
void AllianceShopBuyRender::show(const GoodsVo& vo, uint32_t maxNum, CallBack callBack,
                                 const std::string& url) {
    Suspend::showRender<AllianceShopBuyRender>(engine::RenderParams{{"vo", vo},
                                                                    {"maxNum", maxNum},
                                                                    {"callBack", std::move(callBack)},
                                                                    {"url", url},
                                                                    {"layout", std::string("bottom")}});
}

// The pop-over spans the stage's width and a fifth of its height, so a stage 1280 high gives 256.
// The lower bound of 1 keeps the size positive while the stage still reports zero.
AllianceShopBuyRender::AllianceShopBuyRender()
    : SuspendRender(std::max(1.0, engine::StageConstants::stageWidth),
                    std::max(1.0, engine::StageConstants::stageHeight * HEIGHT_SHARE)) {
    _suspendId = SUSPEND_ID;
}

// Works for the first call; later calls return at once and keep the good, price and callback
// already shown. Without a maximum, _maxNum stays 0 and nothing can be bought.
void AllianceShopBuyRender::showRender(const std::any& data) {
    if (_built) return;
    if (const engine::RenderParams* params = engine::RenderParams::from(data)) {
        if (const auto* vo = params->as<GoodsVo>("vo")) _vo = *vo;
        // The number arrives as a double, and converting a negative one to an unsigned type is
        // undefined in C++, so it is raised to 0 first.
        _maxNum = static_cast<uint32_t>(std::max(0.0, params->number("maxNum")));
        if (const auto* call = params->as<CallBack>("callBack")) _callBack = *call;
        _url = params->text("url");
    }
    // The price is taken once: the pop-over does not follow later changes.
    _price = _vo.nPrice();
    build();
}

// Lays out from both edges inward: the picture fixes the left side, the button the right, and the
// description and slider share what remains. The static row may be null, in which case name,
// description and picture stay empty but the controls are still built.
void AllianceShopBuyRender::build() {
    _built = true;
    const double width = renderWidth(), height = renderHeight();
    auto row = _vo.staticVo();
    auto band = std::make_shared<rt::Quad>(width, HEADER, TITLE_RED);
    band->setTouchable(false);
    addChild(band);
    _name = engine::JTextField::line(width - 2 * SIDE, HEADER, 20, GOLD);
    _name->setText(row ? ItemTexts::displayName(*row, _vo.nItemData1) : "");
    _name->setX(SIDE);
    addChild(_name);
    auto line = std::make_shared<rt::Quad>(width, 2, 0x8A6A3A);
    line->setY(HEADER);
    line->setTouchable(false);
    addChild(line);

    // The picture on the left, the description over the slider in the middle, the buy button on the right.
    const double bodyTop = HEADER + 6, bodyHeight = std::max(1.0, height - bodyTop - 6);
    _cell = engine::JUnit::create<ItemUnit>();
    _cell->setTouchable(false);
    if (row && engine::Pools::resource) _cell->setUrl(ItemCfgLogic::iconUrl(*row));
    // Shrinks the picture to the body's height but does not enlarge it: a cell 200 high in a body
    // of 150 gets 0.75, one of 100 stays at 1. A cell reporting no height keeps scale 1, which
    // avoids dividing by zero.
    const double cellScale = _cell->height() > 0 ? std::min(1.0, bodyHeight / _cell->height()) : 1.0;
    _cell->setScaleX(cellScale);
    _cell->setScaleY(cellScale);
    _cell->setX(SIDE);
    _cell->setY(bodyTop);
    addChild(_cell);
    const double middleX = SIDE + _cell->width() * cellScale + SIDE;
    const double buttonX = width - SIDE - BUTTON_WIDTH;
    const double middleWidth = std::max(1.0, buttonX - SIDE - middleX);
    _des = std::make_shared<engine::JTextField>(middleWidth, bodyHeight / 2,
                                                row ? TypeTexts::dbName(row->des) : "", PALE);
    _des->setFontSize(16);
    _des->setHAlign(rt::HAlign::Left);
    _des->setVAlign(rt::VAlign::Top);
    _des->setTouchable(false);
    _des->setX(middleX);
    _des->setY(bodyTop);
    addChild(_des);

    // Leaves room for the count box and a margin: a middle column of 300 gives 300 - 80 - 16 =
    // 204. The three-quarter cap takes effect only on very wide stages, where the column would
    // otherwise stretch the slider.
    const double sliderWidth = std::max(1.0, std::min(middleWidth - BOX_WIDTH - SIDE, width * 3 / 4));
    // Changes reported while the slider is still being created or configured are ignored, because
    // _slider or _buy is null until then. The first real count is set at the end of build.
    _slider = engine::ViewBaseSkin::create<TwoButtonSlider>(sliderWidth, [this] {
        if (_slider && _buy) setCount(static_cast<uint32_t>(std::max(0.0, _slider->value())));
    });
    _slider->setX(middleX);
    _slider->setY(bodyTop + bodyHeight - _slider->height());
    _slider->slider->setMinimum(0);
    _slider->slider->setMaximum(_maxNum);
    _slider->slider->setStep(1);
    _slider->slider->setIsEnabled(_maxNum > 0);
    addChild(_slider);
    _slider->btn->setName(MINUS_BUTTON);
    _slider->btn2->setName(PLUS_BUTTON);
    // The test for zero matters because the count is unsigned: 0 - 1 would wrap to the largest
    // value, and setCount would clamp that to the maximum.
    _listeners.emplace_back(_slider->btn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) {
        if (_count > 0) setCount(_count - 1);
    }));
    // No upper test is needed here: at a maximum of 5, setCount turns 6 back into 5 and returns
    // without a change.
    _listeners.emplace_back(_slider->btn2->addEventListener(rt::PackButton::TRIGGERED,
                                                            [this](rt::Event&) { setCount(_count + 1); }));
    auto box = engine::SkinAssets::s9("s9_TextBg1", BOX_WIDTH, 40);
    box->setTouchable(false);
    box->setX(middleX + sliderWidth + SIDE / 2);
    box->setY(_slider->y() + (_slider->height() - 40) / 2);
    addChild(box);
    _countText = std::make_shared<engine::JTextField>(BOX_WIDTH, 40, "0", 0xFFFFFF);
    _countText->setFontSize(20);
    _countText->setTouchable(false);
    _countText->setX(box->x());
    _countText->setY(box->y());
    addChild(_countText);

    const double buttonHeight = std::min(80.0, bodyHeight);
    _buy = std::make_shared<GreenButton>(TypeTexts::word("shopBag.buy") + "\n ", BUTTON_WIDTH, buttonHeight);
    _buy->setName(BUY_BUTTON);
    _buy->setX(buttonX);
    _buy->setY(bodyTop + (bodyHeight - buttonHeight) / 2);
    _listeners.emplace_back(
        _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuy(); }));
    addChild(_buy);
    // The total stands on the label's second line, after the currency icon.
    _total = std::make_shared<AlliancePriceLine>(_url, ICON, BUTTON_WIDTH * 2 / 3);
    _total->setX(BUTTON_WIDTH / 6);
    _total->setY(buttonHeight / 2);
    _buy->content()->addChild(_total);
    _count = 1;  // so that the first setCount writes every text
    setCount(0);
}

// The single place where the count changes. It clamps first and then compares, so a request beyond
// the maximum is a no-op once the maximum is reached. _count is stored before the slider is moved,
// so if that move reports back here, the nested call finds an equal value and stops.
void AllianceShopBuyRender::setCount(uint32_t value) {
    value = std::min(value, _maxNum);
    if (value == _count) return;
    _count = value;
    // When the change came from the slider itself, its truncated value already matches and it is
    // not written again. A slider at 2.7 counts as 2 and is left where it is.
    if (_slider && static_cast<uint32_t>(_slider->value()) != value) _slider->setValue(value);
    if (_countText) _countText->setText(std::to_string(_count));
    // The total is multiplied in 64 bits, so a price of 100000 times 50000 gives 5000000000
    // instead of wrapping at 32 bits.
    if (_total) _total->setValue(total());
    if (_buy) _buy->setEnabled(_count > 0);
}

void AllianceShopBuyRender::onBuy() {
    // onBuy is public, so a call that does not come through the button, which is disabled at zero,
    // is also stopped here.
    if (_count == 0) return;
    // The callback may open a dialog; the pop-over closes after it either way.
    if (_callBack) _callBack(_count);
    dispatchClose();
}

// Repeated calls do nothing. The listeners go first because their lambdas hold a raw this and use
// widgets that are released below.
void AllianceShopBuyRender::dispose() {
    if (isDisposed()) return;
    _listeners.clear();
    _callBack = nullptr;
    if (_cell) _cell->dispose();
    if (_slider) _slider->dispose();
    if (_buy) _buy->dispose();
    _cell.reset();
    _slider.reset();
    _buy.reset();
    _name.reset();
    _des.reset();
    _countText.reset();
    _total.reset();
    SuspendRender::dispose();
}

}  // namespace game
