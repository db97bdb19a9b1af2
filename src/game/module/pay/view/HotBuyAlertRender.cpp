/*
 * Runs the pack pop-up from the store's first pack to the payment call. `showRender` builds the
 * widgets once, registers for pack updates, fills the dialog from the store and queries the server
 * if the store has not been initialised. `updateGift` can run again at any time while the dialog
 * is open; it replaces the texts, the contents and the countdown. Only the pack's id is kept, so
 * the tick and the buy button look the pack up again and act on what the store holds then. Text
 * and picture widths vary, so the two layout methods recentre the groups after each change.
 */
#include "game/module/pay/view/HotBuyAlertRender.h"
#include "game/customUI/alert/MirroredFrame.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/pay/logic/BuyNetLogic.h"
#include "game/module/pay/logic/PackCountdown.h"
#include "game/module/pay/view/HotBuyAlertItem.h"
#include "game/module/pay/view/HotBuyListPageItem.h"
#include "game/module/pay/view/PackEntry.h"
#include "game/platform/PlatformLogic.h"
#include "game/utils/InternationalMoneyUtils.h"
#include "game/utils/NumbUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 20;
constexpr double NAME_Y = 40, NAME_HEIGHT = 44;
constexpr double COUNTDOWN_Y = 90, COUNTDOWN_HEIGHT = 30, COUNTDOWN_WIDTH = 220, CLOCK_GAP = 6;
constexpr double GOLD_Y = 130, GOLD_SIZE = 100;
constexpr double NUMBER_Y = 240, NUMBER_HEIGHT = 44, NUMBER_WIDTH = 200;
constexpr double LIST_Y = 300, LIST_GAP = 20;
constexpr double BUTTON_BOTTOM = 40;
constexpr double GAP = 10;

// The single source of time for the countdown's tests and its text.
int64_t now() {
    return HeartBeat::getInstance().systemDate();
}

}  // namespace

HotBuyAlertRender::HotBuyAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
}

// "Get 300 and 20 more" gives "300", and "1,500" gives "1", because any other character ends the
// run. Without a digit both iterators are at the end and the result is empty.
std::string HotBuyAlertRender::firstNumber(const std::string& text) {
    // The cast is needed because `isdigit` is undefined for negative values, which the bytes of
    // UTF-8 text can be where `char` is signed.
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    auto begin = std::find_if(text.begin(), text.end(), digit);
    return std::string(begin, std::find_if_not(begin, text.end(), digit));
}

void HotBuyAlertRender::build() {
    addMirroredFrame(*this, "s9_payGiftMore", WIDTH, HEIGHT);
    _name = engine::JTextField::line(WIDTH - 2 * SIDE, NAME_HEIGHT, 32, 0xFFE27A);
    _name->setHAlign(rt::HAlign::Center);
    _name->setX(SIDE);
    _name->setY(NAME_Y);
    addChild(_name);
    _countdown = engine::JTextField::line(COUNTDOWN_WIDTH, COUNTDOWN_HEIGHT, 20, 0xFF6A4D);
    _countdown->setHAlign(rt::HAlign::Center);
    _countdown->setX((WIDTH - COUNTDOWN_WIDTH) / 2);
    _countdown->setY(COUNTDOWN_Y);
    _countdown->setVisible(false);
    addChild(_countdown);
    _clock = std::make_shared<engine::JImage>();
    _clock->setX(_countdown->x() - HotBuyListPageItem::CLOCK_SIZE - CLOCK_GAP);
    _clock->setY(COUNTDOWN_Y + (COUNTDOWN_HEIGHT - HotBuyListPageItem::CLOCK_SIZE) / 2);
    _clock->setVisible(false);
    addChild(_clock);
    _gold = std::make_shared<engine::JImage>();
    _gold->setY(GOLD_Y);
    // The picture comes in its own size; it is shown in the gold's square, the digits beside it.
    _gold->setCompleteFun([this] {
        _gold->setWidth(GOLD_SIZE);
        _gold->setHeight(GOLD_SIZE);
        layoutGold();
    });
    // Set after the completion callback, so that a picture that is ready at once is still sized.
    // Without a resource pool no picture is requested.
    if (engine::Pools::resource) _gold->setUrl("sale/money.img");
    addChild(_gold);
    _bonus = std::make_shared<NumbClip>();
    _bonus->setMoneyBo(true);
    _bonus->setVisible(false);
    addChild(_bonus);
    _coin = engine::SkinAssets::image("img_yuanBao");
    _coin->setY(NUMBER_Y + (NUMBER_HEIGHT - _coin->height()) / 2);
    _coin->setVisible(false);
    addChild(_coin);
    _number = engine::JTextField::line(NUMBER_WIDTH, NUMBER_HEIGHT, 32, 0xFFD200);
    _number->setHAlign(rt::HAlign::Left);
    _number->setY(NUMBER_Y);
    addChild(_number);
    // Gives the group a position even if the first `updateGift` finds no pack and returns early.
    layoutGold();

    // The added line break and blank keep the word on the upper line and leave the lower half of
    // the button to the price.
    _buy = std::make_shared<GreenButton>(TypeTexts::word("buy.moneyBuyPageListItem.des1") + "\n ",
                                         BUTTON_WIDTH, BUTTON_HEIGHT);
    _buy->setName("hotBuyAlert:buy");  // for the desktop's control input
    _buy->setX((WIDTH - BUTTON_WIDTH) / 2);
    _buy->setY(HEIGHT - BUTTON_BOTTOM - BUTTON_HEIGHT);
    _buyListener = _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuy(); });
    addChild(_buy);
    // The price stands on the label's second line, without a coin.
    _price = engine::JTextField::line(BUTTON_WIDTH, BUTTON_HEIGHT / 2, 22);
    _price->setHAlign(rt::HAlign::Center);
    _price->setY(BUTTON_HEIGHT / 2);
    _price->setText("");
    // Added to the button's content rather than to the dialog, so its position is relative to the
    // button and it moves along with it.
    _buy->content()->addChild(_price);

    const double rowWidth = WIDTH - 2 * SIDE;
    // The button's top is 800 - 40 - 80 = 680, so the list gets 680 - 20 - 300 = 360, exactly six
    // rows of 60 without a gap.
    const double listHeight = std::max(1.0, _buy->y() - LIST_GAP - LIST_Y);
    // The row width is captured by value because the list keeps this factory after `build` has
    // returned.
    _contents = std::make_shared<engine::JList>(rowWidth, listHeight, [rowWidth] {
        return engine::JOpenListItem::create<HotBuyAlertItem>(rowWidth, ROW_HEIGHT);
    });
    _contents->setGap(0);
    _contents->setX(SIDE);
    _contents->setY(LIST_Y);
    addChild(_contents);

    _close = std::make_shared<CloseButton>();
    _close->setName("hotBuyAlert:close");
    _close->setX(WIDTH - _close->width() - 6);
    _close->setY(6);
    _closeListener = _close->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    addChild(_close);
}

void HotBuyAlertRender::showRender(const std::any&) {
    if (_buy) return;  // built once
    build();
    // Registered only after `build`, so that an update arriving through it finds the widgets. It
    // also comes before the query, so that the answer is not missed.
    _registration = InterFaceRegistration(this);
    updateGift();
    if (!PayGiftData::getInstance().initCheckGiftBo) BuyNetLogic::payGiftQuery();
}

void HotBuyAlertRender::updateGift() {
    // `_buy` stands for "built and not disposed": it is null before `build` and after `dispose`.
    if (!_buy) return;
    const auto ids = PayGiftData::getInstance().listGift();
    if (ids.empty()) return;  // keeps what it shows
    auto pack = PayGiftData::getInstance().getGiftVo(ids.front());
    auto data = MyStaticData::current();
    auto row = pack && data ? data->pay.get(ids.front()) : nullptr;
    // All checks come before the first write, so a pack missing from the store or the table leaves
    // the former pack's id, texts and contents together.
    if (!row) return;
    _packId = pack->idData;
    _name->setText(TypeTexts::dbName(row->name));
    _bonus->setVisible(pack->nData2 != 0);
    if (pack->nData2 != 0) _bonus->setNumb(NumbUtils::numbToThousand(std::to_string(pack->nData2)));
    _number->setText(firstNumber(TypeTexts::dbName(row->addinfo)));
    _price->setText(InternationalMoneyUtils::priceText(pack->nData1));

    // The former pack's countdown is stopped and hidden first; otherwise it would stay visible for
    // a pack that has none.
    stopTick();
    _clock->setVisible(false);
    _countdown->setVisible(false);
    if (PackCountdown::runs(*pack, now())) {
        _clock->setUrl(HotBuyListPageItem::CLOCK_PICTURE);
        _clock->setVisible(true);
        _countdown->setText(PackCountdown::text(*pack, now()));
        _countdown->setVisible(true);
        layoutCountdown();
        // Without an event bus the countdown is shown but stands still, and `_ticking` stays
        // false.
        if (auto bus = engine::Pools::eventDispatcher) {
            _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onTick(); });
            _ticking = true;
        }
    }

    std::vector<std::any> entries;
    // Each entry carries the pack and an index into `stItem`, from which the row finds its item.
    for (size_t i = 0; i < pack->stItem.size(); ++i) entries.emplace_back(PackEntry{pack, i});
    _contents->setDatas(std::move(entries));

    // Must follow the changes above, since it reads the bonus's visibility and width and the
    // number's text.
    layoutGold();
}

void HotBuyAlertRender::layoutGold() {
    // The gold picture and the bonus digits stand together in the middle, the digits at the
    // picture's half height; so do the coin and the number, the coin only beside a number.
    if (!_bonus || !_number) return;  // the picture may come, from the cache, while the dialog is built
    // Digits 110 wide count as 120 with the gap: the gold goes to (600 - 100 - 120) / 2 = 190 and
    // the digits end at 410, leaving 190 on each side. Without a bonus the gold stands at 250.
    const double bonusWidth = _bonus->visible() ? _bonus->width() + GAP : 0;
    _gold->setX((WIDTH - GOLD_SIZE - bonusWidth) / 2);
    _bonus->setX(_gold->x() + GOLD_SIZE + GAP);
    _bonus->setY(GOLD_Y + (GOLD_SIZE - _bonus->height()) / 2);
    // The field is wider than most numbers, so the text's own width is used, capped at the
    // field's. With a coin 40 wide and a text of 90, the coin stands at 230 and the number at 280,
    // ending at 370.
    const double numberWidth = std::min(NUMBER_WIDTH, _number->textWidth());
    _coin->setVisible(!_number->text().empty());
    _coin->setX((WIDTH - _coin->width() - GAP - numberWidth) / 2);
    _number->setX(_coin->x() + _coin->width() + GAP);
}

void HotBuyAlertRender::onTick() {
    auto pack = _packId ? PayGiftData::getInstance().getGiftVo(_packId) : nullptr;
    // A pack that has left the store ends the countdown just as one whose time is over.
    if (!pack || PackCountdown::over(*pack, now())) {
        _clock->setVisible(false);
        _countdown->setVisible(false);
        stopTick();
        return;
    }
    _countdown->setText(PackCountdown::text(*pack, now()));
    // The text's width can change with its digits, so the pair is centred again on each tick.
    layoutCountdown();
}

void HotBuyAlertRender::layoutCountdown() {
    // The clock and the countdown stand together in the middle, the clock just before the text.
    const double textWidth = std::min(COUNTDOWN_WIDTH, _countdown->textWidth());
    const double clockWidth = HotBuyListPageItem::CLOCK_SIZE + CLOCK_GAP;
    _clock->setX((WIDTH - clockWidth - textWidth) / 2);
    // The text is centred in a field 220 wide, so the field is shifted to bring the text itself
    // next to the clock. With a clock width of 36 and a text of 84, the clock stands at 240 and
    // the field at 276 - 68 = 208, which puts the text from 276 to 360.
    _countdown->setX(_clock->x() + clockWidth + (textWidth - COUNTDOWN_WIDTH) / 2);
}

// May be called with no tick running, as `updateGift` does on its first pass.
void HotBuyAlertRender::stopTick() {
    _tick.reset();
    _ticking = false;
}

void HotBuyAlertRender::onBuy() {
    auto pack = _packId ? PayGiftData::getInstance().getGiftVo(_packId) : nullptr;
    // If the pack has left the store, no payment is started and the dialog stays open.
    if (!pack) return;
    PlatformLogic::payment(pack->idData, pack->nData1);
    close();
}

void HotBuyAlertRender::dispose() {
    if (isDisposed()) return;
    // The registration, the tick and the button listeners go first, so that no update or press
    // reaches the dialog while its widgets are released.
    _registration.reset();
    stopTick();
    _buyListener.reset();
    _closeListener.reset();
    if (_contents) _contents->dispose();
    _contents.reset();
    _buy.reset();
    _close.reset();
    AlertRender::dispose();
}

}  // namespace game
