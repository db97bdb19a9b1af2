/*
 * Builds the gift pack dialog in one pass and afterwards changes only its title. The static open
 * puts the pack id into a parameter map; showRender reads it back, creates the frame, title and
 * buttons, and fills in the price and the item list only if the pack is found. The pack itself is
 * not kept in a field: the tick and the buy handler look it up again by id, so they work with its
 * current state or find it gone.
 */
#include "game/module/pay/view/HotBuyItemAlert.h"
#include "game/customUI/alert/MirroredFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/pay/logic/PackCountdown.h"
#include "game/module/pay/view/HotBuyAlertItem.h"
#include "game/module/pay/view/HotBuyListPageItem.h"
#include "game/module/pay/view/PackEntry.h"
#include "game/platform/PlatformLogic.h"
#include "game/utils/InternationalMoneyUtils.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double TITLE_Y = 40;
constexpr double TITLE_HEIGHT = 40;
constexpr double LIST_SIDE = 20;
constexpr double LIST_GAP = 20;

int64_t now() {
    return HeartBeat::getInstance().systemDate();
}

}  // namespace

HotBuyItemAlert::HotBuyItemAlert() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
}

void HotBuyItemAlert::open(uint32_t packId) {
    // The id travels as a double, which holds every 32-bit value exactly, so the cast back in
    // showRender loses nothing.
    engine::JAlert::showRender<HotBuyItemAlert>(engine::RenderParams{{"idData", double(packId)}});
}

// Null without a valid id as well as for a pack that is not held, so callers test the result.
std::shared_ptr<PayGiftReceiveVo> HotBuyItemAlert::pack() const {
    return _hasPack ? PayGiftData::getInstance().getGiftVo(_packId) : nullptr;
}

void HotBuyItemAlert::showRender(const std::any& data) {
    if (_buy) return;  // built once
    addMirroredFrame(*this, "s9_payGiftMore", WIDTH, HEIGHT);
    _title = engine::JTextField::line(TITLE_WIDTH, TITLE_HEIGHT, 24, 0xFFE27A);
    _title->setHAlign(rt::HAlign::Center);
    _title->setX((WIDTH - TITLE_WIDTH) / 2);
    _title->setY(TITLE_Y);
    addChild(_title);
    _clock = std::make_shared<engine::JImage>();
    // The title box starts at (600 - 150) / 2 = 225, which puts the clock at 225 - 30 - 6 = 189.
    _clock->setX(_title->x() - HotBuyListPageItem::CLOCK_SIZE - 6);
    _clock->setY(TITLE_Y + (TITLE_HEIGHT - HotBuyListPageItem::CLOCK_SIZE) / 2);
    _clock->setVisible(false);
    addChild(_clock);
    _close = std::make_shared<CloseButton>();
    _close->setX(WIDTH - _close->width() - 6);
    _close->setY(6);
    _closeListener = _close->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    addChild(_close);

    const engine::RenderParams* params = engine::RenderParams::from(data);
    // Only a whole pack id names a pack; anything else leaves the dialog empty.
    const double id = params ? params->number("idData", -1) : -1;
    // 12 passes, 12.5 fails the floor test and the default -1 fails the lower bound. The range has
    // to be tested before the cast, since converting an out-of-range double to uint32_t is
    // undefined.
    _hasPack = id >= 0 && id <= double(std::numeric_limits<uint32_t>::max()) && id == std::floor(id);
    _packId = _hasPack ? uint32_t(id) : 0;

    // The line break and space add a blank second line to the label; the price field is laid over
    // that lower half of the button.
    _buy = std::make_shared<GreenButton>(TypeTexts::word("buy.hotBuyItemAlert.des1") + "\n ", BUTTON_WIDTH,
                                         BUTTON_HEIGHT);
    _buy->setName("hotBuyAlertBuy");  // for the desktop's control input
    _buy->setX((WIDTH - BUTTON_WIDTH) / 2);
    _buy->setY(HEIGHT - BUTTON_BOTTOM - BUTTON_HEIGHT);
    _buyListener = _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuy(); });
    addChild(_buy);
    _price = engine::JTextField::line(BUTTON_WIDTH, BUTTON_HEIGHT / 2, 22);
    _price->setHAlign(rt::HAlign::Center);
    _price->setX(_buy->x());
    _price->setY(_buy->y() + BUTTON_HEIGHT / 2);
    _price->setText("");
    addChild(_price);

    auto offer = pack();
    // Without a pack the frame and both buttons remain, and the dialog can still be closed.
    if (!offer) return;
    _price->setText(InternationalMoneyUtils::priceText(offer->nData1));
    if (PackCountdown::runs(*offer, now())) {
        _clock->setUrl(HotBuyListPageItem::CLOCK_PICTURE);
        _clock->setVisible(true);
        _title->setText(PackCountdown::text(*offer, now()));
        if (auto bus = engine::Pools::eventDispatcher) {
            _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onTick(); });
            _ticking = true;
        }
    } else {
        _title->setText(TypeTexts::word("buy.hotBuyItemAlert.des2"));
    }
    const double rowWidth = WIDTH - 2 * LIST_SIDE;
    const double top = TITLE_Y + TITLE_HEIGHT + LIST_GAP;
    // The button stands at 850 - 50 - 80 = 720 and the list starts at 100, so the list is 720 - 20
    // - 100 = 600 high, room for ten rows of 60.
    const double listHeight = std::max(1.0, _buy->y() - LIST_GAP - top);
    _contents = std::make_shared<engine::JList>(rowWidth, listHeight, [rowWidth] {
        return engine::JOpenListItem::create<HotBuyAlertItem>(rowWidth, ROW_HEIGHT);
    });
    _contents->setGap(0);
    _contents->setX(LIST_SIDE);
    _contents->setY(top);
    std::vector<std::any> entries;
    for (size_t i = 0; i < offer->stItem.size(); ++i) entries.emplace_back(PackEntry{offer, i});
    _contents->setDatas(std::move(entries));
    addChild(_contents);
}

// Once the pack is gone or over, the sale word replaces the countdown and the listening ends; the
// dialog itself stays open.
void HotBuyItemAlert::onTick() {
    auto offer = pack();
    if (!offer || PackCountdown::over(*offer, now())) {
        _title->setText(TypeTexts::word("buy.hotBuyItemAlert.des2"));
        _tick.reset();
        _ticking = false;
        return;
    }
    _title->setText(PackCountdown::text(*offer, now()));
}

// The price sent is the one held at the click, not one remembered from opening. If the pack has
// gone meanwhile, neither the payment nor the closing happens.
void HotBuyItemAlert::onBuy() {
    auto offer = pack();
    if (!offer) return;
    PlatformLogic::payment(offer->idData, offer->nData1);
    close();
}

void HotBuyItemAlert::dispose() {
    if (isDisposed()) return;
    _tick.reset();
    _ticking = false;
    _buyListener.reset();
    _closeListener.reset();
    if (_contents) _contents->dispose();
    _contents.reset();
    _title.reset();
    _buy.reset();
    _close.reset();
    AlertRender::dispose();
}

}  // namespace game
