/*
 * Shows the current timed pack as a banner and moves between three states. updateGift() enters
 * PACK when both the pack and its configuration row are found, and starts a one-second tick; the
 * tick leads to ENDED once the end time has passed, while a pack that vanishes first leads to
 * NO_PACK. The layout is built once, and the states differ in which parts are visible and what
 * their texts say. Buying and tapping both act on the id stored by the last update.
 */
#include "game/module/buy/view/hot/HotSalePage.h"

#include <algorithm>

#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/PayCfgVo.h"
#include "game/customUI/button/YellowButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/buy/logic/BuyGiftLogic.h"
#include "game/module/buy/view/BuyTextField.h"
#include "game/module/buy/view/hot/HotOnlyMediator.h"
#include "game/net/session/PusherConfig.h"
#include "game/platform/PlatformLogic.h"
#include "game/utils/InternationalMoneyUtils.h"
#include "game/utils/NumbUtils.h"
#include "runtime/display/Image.h"
#include "runtime/input/TapGesture.h"

namespace game {

namespace {

constexpr double BUY_WIDTH = 150, BUY_HEIGHT = 70, MULTIPLE_WIDTH = 48;
// Texts on the gold ribbon and the yellow button.
constexpr uint32_t DARK_ON_GOLD = 0x3A1A00;
// What the window's tab bar covers of the banner's bottom.
constexpr double TAB_OVERLAP = 12;

}  // namespace

HotSalePage::HotSalePage(double viewWidth, double viewHeight)
    : _width(std::max(1.0, viewWidth)), _height(std::max(1.0, viewHeight)) {
    // The parts must exist before anything below hides or fills them. The last call then shows a
    // pack that is already held, without waiting for an update.
    build();
    _registration = InterFaceRegistration(this);
    showPackParts(false);
    updateGift();
}

void HotSalePage::build() {
    const bool wide = engine::GameConfig::WIDTH_HEIGHT_RATIO == "43";
    _bg = engine::SkinAssets::image(wide ? "img_ads43" : "img_ads");
    _bg->setWidth(_width);
    _bg->setHeight(_height);
    _bg->setName("hotSale:banner");  // for the desktop's control input
    addChild(_bg);
    // The gesture listens on the background alone. The ribbon lies above it and is made
    // untouchable so that it does not take the tap.
    _tap = std::make_shared<rt::TapGesture>(_bg, [this](const rt::Touch&) { onTap(); });
    _ribbon = engine::SkinAssets::image("img_adsItem");
    _ribbon->setTouchable(false);
    addChild(_ribbon);
    _hot = buyTextField(_ribbon->width(), 30, 20, DARK_ON_GOLD, rt::HAlign::Center);
    _hot->setText(TypeTexts::word("buy.ads.hot"));
    _hot->setY(6);
    addChild(_hot);
    // The box stands under the ribbon (over it, it hid the ribbon's word), shrunk to the room left
    // above the tab bar; its multiple stands beside it, and the texts beside that.
    _box = engine::JUnit::create<ItemUnit>();
    _box->hideBg();
    _box->setTouchable(false);
    const double boxTop = _ribbon->height() + 2;
    const double room = std::max(1.0, _height - TAB_OVERLAP - boxTop - 2);
    // The box only ever shrinks. With a height of 150 and a ribbon of 40, boxTop is 42 and the
    // room is 150 - 12 - 42 - 2 = 94: a box 120 high is scaled to about 0.78, one 80 high stays at
    // 1.
    const double boxScale = _box->height() > room ? room / _box->height() : 1;
    // Computed before the scale is set, because width() includes the scale afterwards and it would
    // count twice.
    const double boxRight = 16 + _box->width() * boxScale;
    _box->setScaleX(boxScale);
    _box->setScaleY(boxScale);
    _box->setX(16);
    _box->setY(boxTop);
    if (engine::Pools::resource) _box->setUrl("sale/money.img");
    addChild(_box);
    _multiple = buyTextField(MULTIPLE_WIDTH, 40, 32, 0xFFD200);
    _multiple->setText("4x");
    _multiple->setX(boxRight + 4);
    _multiple->setY(_height - TAB_OVERLAP - 42);
    addChild(_multiple);
    const double textX = boxRight + 4 + MULTIPLE_WIDTH + 8;
    const double buyX = _width - BUY_WIDTH - 16;
    // The texts get what lies between the multiple and the button, less a gap of 10. The floor of
    // 1 keeps the width positive on a narrow banner.
    const double textWidth = std::max(1.0, buyX - textX - 10);
    _prize = buyTextField(textWidth, 28, 20, 0xFFE27A);
    _prize->setX(textX);
    _prize->setY(36);
    addChild(_prize);
    // The bonus shares the top line with the ribbon.
    const double bonusX = std::max(textX, _ribbon->width() + 12);
    _bonus = buyTextField(buyX - bonusX - 10, 24, 18, 0xFFFFFF);
    _bonus->setX(bonusX);
    _bonus->setY(10);
    addChild(_bonus);
    _addInfo = buyTextField(textWidth, 24, 16, 0x8CE68C);
    _addInfo->setText(TypeTexts::word("buy.ads.moneyName"));
    _addInfo->setX(textX);
    _addInfo->setY(60);
    addChild(_addInfo);
    _countdown = buyTextField(textWidth, 24, 16, 0xFF6A4D);
    _countdown->setText(TypeTexts::word("buy.ads.endtime"));
    _countdown->setX(textX);
    _countdown->setY(_height - TAB_OVERLAP - 24);
    addChild(_countdown);
    _buy = std::make_shared<YellowButton>(TypeTexts::word("buy.ads.buy") + "\n ", BUY_WIDTH, BUY_HEIGHT);
    _buy->setName("hotSale:buy");
    _buy->setX(buyX);
    _buy->setY((_height - TAB_OVERLAP - BUY_HEIGHT) / 2);
    rt::PackTextStyle label = _buy->labelStyle();
    label.color = DARK_ON_GOLD;
    // The style is read, changed and written back, so that only the colour differs from the
    // button's own label.
    _buy->setLabelStyle(label);
    _buyListener = _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuy(); });
    addChild(_buy);
    // The price stands on the label's second line, without a coin.
    _price = buyTextField(BUY_WIDTH, BUY_HEIGHT / 2, 18, DARK_ON_GOLD, rt::HAlign::Center);
    _price->setY(BUY_HEIGHT / 2);
    _buy->content()->addChild(_price);
}

void HotSalePage::showPackParts(bool value) {
    for (const auto& part :
         {std::static_pointer_cast<rt::DisplayObject>(_hot), rt::DisplayObjectPtr(_countdown),
          rt::DisplayObjectPtr(_buy), rt::DisplayObjectPtr(_box), rt::DisplayObjectPtr(_prize),
          rt::DisplayObjectPtr(_addInfo), rt::DisplayObjectPtr(_multiple)})
        if (part) part->setVisible(value);
    // The bonus needs its own flag as well, since a pack may come without one.
    if (_bonus) _bonus->setVisible(value && _bonusShown);
}

void HotSalePage::updateGift() {
    if (!_buy) return;
    // The id is cleared first, so that an update which finds no complete pack leaves nothing to
    // buy or open.
    _giftId = 0;
    const uint32_t id = BuyGiftLogic::getInstance().currentSaleGiftId();
    auto pack = id ? PayGiftData::getInstance().getGiftVo(id) : nullptr;
    auto row = pack ? BuyGiftLogic::getInstance().getPayCfgVo(id) : nullptr;
    if (!row) {
        // A pack the server took back is not advertised on: no countdown, no price, no button.
        if (_state == State::PACK) showNoPack();
        return;
    }
    _giftId = id;
    _endTime = pack->nEndTime;
    refreshCountdown();
    _multiple->setText(std::to_string(row->multiply) + "x");
    if (engine::Pools::resource) _box->setUrl(row->boxCatalog + "/" + std::to_string(row->boxIcon) + ".img");
    _prize->setText(TypeTexts::dbName(row->des));
    _addInfo->setText(TypeTexts::dbName(row->addinfo));
    // Must be set before showPackParts(true) below, which reads it to decide whether the bonus
    // shows.
    _bonusShown = pack->nData2 != 0;
    if (_bonusShown)
        _bonus->setText(NumbUtils::numbToThousand(std::to_string(pack->nData2)) +
                        TypeTexts::word("buy.ads.moneyName"));
    _price->setText(InternationalMoneyUtils::priceText(pack->nData1));
    // Updates may come repeatedly while a pack is shown; the flag keeps the page to one tick
    // listener. It is cleared when the tick stops, so a pack arriving after ENDED starts a new
    // one.
    if (auto bus = engine::Pools::eventDispatcher; bus && !_ticking) {
        _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onTick(); });
        _ticking = true;
    }
    _state = State::PACK;
    showPackParts(true);
}

void HotSalePage::showNoPack() {
    showPackParts(false);
    // Nothing is left to count down, so the tick stops; the next pack in updateGift() starts it
    // again.
    _tick.reset();
    _ticking = false;
    _state = State::NO_PACK;
}

void HotSalePage::refreshCountdown() {
    const double now = double(HeartBeat::getInstance().systemDate());
    // The end time is in seconds and the clock in milliseconds. Converting to double before
    // multiplying avoids 32-bit overflow: 1,700,000,000 * 1000 would not fit in a uint32_t.
    _countdown->setText(TypeTexts::word("buy.ads.endtime") +
                        engine::TimerUtils::getDayAndTime(now, double(_endTime) * 1000));
}

void HotSalePage::onTick() {
    refreshCountdown();
    // The end second itself still belongs to the sale: with an end time of 1000 the banner keeps
    // running at 1000 and ends at 1001.
    if (int64_t(_endTime) >= BuyGiftLogic::nowSeconds()) return;
    // Hides everything first, then brings back just the ribbon's word, a countdown fixed at zero
    // and the prize field, which now carries the end text.
    showPackParts(false);
    _countdown->setText(TypeTexts::word("buy.ads.endtime") + "00:00:00");
    _prize->setText(TypeTexts::word("buy.hotBuyEnd"));
    _hot->setVisible(true);
    _countdown->setVisible(true);
    _prize->setVisible(true);
    _state = State::ENDED;
    _tick.reset();
    _ticking = false;
}

namespace {

// The banner's actions need charging on; off, they tell so.
bool chargeOpen() {
    if (PusherConfig::CLIENT_CHARGE) return true;
    HintView::hint(TypeTexts::word("item.hint13"));
    return false;
}

}  // namespace

void HotSalePage::onBuy() {
    // The charging check comes first, so its hint appears even when no pack is held.
    if (!chargeOpen() || !_giftId) return;
    if (auto pack = PayGiftData::getInstance().getGiftVo(_giftId))
        PlatformLogic::payment(_giftId, pack->nData1);
}

void HotSalePage::onTap() {
    // With an id of 0 the window would list every pack, so a banner without a pack opens nothing.
    if (!chargeOpen() || !_giftId) return;
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(
            ViewManager::ADD_PANEL, false,
            std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<HotOnlyMediator>(_giftId)));
}

void HotSalePage::dispose() {
    if (isDisposed()) return;
    // The tick and button callbacks capture a plain pointer to this page, so they are released
    // along with the registration before the parts are taken down.
    _registration.reset();
    _tick.reset();
    _ticking = false;
    _buyListener.reset();
    if (_tap) _tap->dispose();
    _tap.reset();
    if (_box) _box->dispose();
    _box.reset();
    rt::Sprite::dispose();
}

}  // namespace game
