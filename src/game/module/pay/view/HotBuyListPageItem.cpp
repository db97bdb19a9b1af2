/*
 * Lays out one gift pack card and refills it as the list recycles it. initUI builds the controls
 * once, setData looks the pack up by id and fills them, and clear empties them for the next pack.
 * The header is placed separately, by layoutHeader, because it depends on the size of a picture
 * that loads on its own time, while layoutBand divides the rest of the height between the item
 * rows and the button band. Clicks and ticks look the pack up again instead of relying on the one
 * setData saw.
 */
#include "game/module/pay/view/HotBuyListPageItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/RowPicture.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/HeartBeat.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/pay/logic/PackCountdown.h"
#include "game/module/pay/view/HotBuyItem.h"
#include "game/module/pay/view/HotBuyItemAlert.h"
#include "game/module/pay/view/PackEntry.h"
#include "game/platform/PlatformLogic.h"
#include "game/utils/InternationalMoneyUtils.h"
#include "game/utils/TouchUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double LINE_HEIGHT = 36;
constexpr double BONUS_HEIGHT = 44;
constexpr double COUNTDOWN_WIDTH = 220;

int64_t now() {
    return HeartBeat::getInstance().systemDate();
}

// Null both while there is no static data and when the table has no row for the id.
std::shared_ptr<const PayCfgVo> payRow(uint32_t id) {
    auto data = MyStaticData::current();
    return data ? data->pay.get(id) : nullptr;
}

}  // namespace

HotBuyListPageItem::HotBuyListPageItem(double width, double height) : _width(width), _height(height) {}

// Counts the rows that fit whole between header and band, then tests whether the band can shrink
// enough for one more. It may shrink only down to the height of the "more" picture.
size_t HotBuyListPageItem::previewCount(double height, double rowHeight, size_t count, double moreHeight) {
    if (rowHeight <= 0) return 0;
    const double space = std::max(0.0, height - BAND_HEIGHT - HEADER_HEIGHT);
    const size_t whole = size_t(std::floor(space / rowHeight));
    if (whole >= count) return count;
    // With a height of 740, rows of 100 and a "more" picture of 60, the space is 740 - 130 - 260 =
    // 350: three whole rows, and 50 missing for a fourth. The band can spare 130 - 60 = 70, so
    // four are shown. At a height of 700 the space is 310, 90 are missing and it stays at three.
    const double missing = rowHeight - (space - double(whole) * rowHeight);
    const double spare = BAND_HEIGHT - moreHeight;
    return missing <= spare ? whole + 1 : whole;
}

void HotBuyListPageItem::initUI() {
    engine::JOpenListItem::initUI();
    _header = engine::SkinAssets::s9("s9_hotPayBg", _width, HEADER_HEIGHT);
    addChild(_header);

    _picture = std::make_shared<engine::JImage>();
    _picture->setVisible(false);
    _picture->setCompleteFun([this] { layoutHeader(); });
    // A pack whose picture never loads still shows its name, countdown and bonus.
    _picture->setFaultFun([this] { layoutHeader(); });
    addChild(_picture);
    _plate = engine::SkinAssets::image("img_hotNameBg");
    _plate->setVisible(false);
    addChild(_plate);
    _name = engine::JTextField::line(std::max(1.0, _plate->width() - NAME_INSET), LINE_HEIGHT, 24);
    _name->setHAlign(rt::HAlign::Left);
    _name->setVisible(false);
    addChild(_name);
    _countdown = engine::JTextField::line(COUNTDOWN_WIDTH, LINE_HEIGHT, 22, 0xFFE27A);
    _countdown->setHAlign(rt::HAlign::Right);
    _countdown->setVisible(false);
    addChild(_countdown);
    _clock = std::make_shared<engine::JImage>();
    _clock->setVisible(false);
    addChild(_clock);
    _extra = engine::JTextField::line(_width, LINE_HEIGHT, 24);
    _extra->setHAlign(rt::HAlign::Center);
    _extra->setVisible(false);
    addChild(_extra);
    _bonus = engine::JTextField::line(_width, BONUS_HEIGHT, 30, 0xFFE27A);
    _bonus->setHAlign(rt::HAlign::Center);
    _bonus->setVisible(false);
    addChild(_bonus);
    // Set only after the header's controls exist: the complete and fault callbacks run
    // layoutHeader, which checks the picture for null but uses the plate, texts and clock
    // unchecked.
    _picture->setUrl(DEFAULT_PICTURE);

    const double rowWidth = _width;
    // The height of 1 is a placeholder; layoutBand sets the real one at the end of initUI and
    // again for each pack found.
    _list = std::make_shared<engine::JList>(
        _width, 1, [rowWidth] { return engine::JOpenListItem::create<HotBuyItem>(rowWidth); });
    _list->setGap(0);
    _list->setY(HEADER_HEIGHT);
    addChild(_list);

    // Added after the list, so that the band and its buttons are drawn over the rows where a full
    // list reaches into the band.
    _band = engine::SkinAssets::s9("s9_hotBtnBg", _width, BAND_HEIGHT);
    addChild(_band);
    _more = engine::SkinAssets::image("img_hotBtnMore");
    addChild(_more);
    _moreLabel = engine::JTextField::line(_more->width(), LINE_HEIGHT, 22);
    _moreLabel->setHAlign(rt::HAlign::Center);
    _moreLabel->setText(TypeTexts::word("buy.hotBuyListPageItem.des2"));
    addChild(_moreLabel);
    TouchUtils::addEventListener(
        "triggered", [this](rt::Event&) { onMore(); }, _more);
    _buy = std::make_shared<GreenButton>(TypeTexts::word("buy.hotBuyListPageItem.des3") + "\n ", BUTTON_WIDTH,
                                         BUTTON_HEIGHT);
    _buyListener = _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuy(); });
    addChild(_buy);
    _price = engine::JTextField::line(BUTTON_WIDTH, BUTTON_HEIGHT / 2, 22);
    _price->setHAlign(rt::HAlign::Center);
    addChild(_price);
    // With 0 of 0 items the card takes the standard band, so it is laid out before it has any
    // data.
    layoutBand(0, 0);
}

// Everything in the band is placed relative to its top edge, so the buttons and the price move
// along when the band grows or shrinks. If all items are shown, the band keeps its standard
// height.
void HotBuyListPageItem::layoutBand(size_t shown, size_t count) {
    const double rowHeight = HotBuyItem::rowHeight();
    const double space = std::max(0.0, _height - BAND_HEIGHT - HEADER_HEIGHT);
    double bandY = _height - BAND_HEIGHT;
    double bandHeight = BAND_HEIGHT;
    double listHeight = space + FULL_LIST_EXTRA;
    if (shown < count) {
        // The band gives up or takes the height the rows leave.
        bandHeight = std::max(1.0, _height - double(shown) * rowHeight - HEADER_HEIGHT);
        bandY = _height - bandHeight;
        listHeight = bandY - HEADER_HEIGHT;
    }
    _band->setY(bandY);
    _band->setHeight(bandHeight);
    _list->setHeight(std::max(1.0, listHeight));
    _more->setX(_width - MORE_RIGHT - _more->width());
    _more->setY(bandY);
    _moreLabel->setX(_more->x());
    _moreLabel->setY(_more->y() + (_more->height() - _moreLabel->height()) / 2);
    _buy->setX((_width - BUTTON_WIDTH) / 2);
    _buy->setY(bandY + (bandHeight - BUTTON_HEIGHT) / 2);
    _price->setX(_buy->x());
    _price->setY(_buy->y() + BUTTON_HEIGHT / 2);
}

std::shared_ptr<PayGiftReceiveVo> HotBuyListPageItem::pack() const {
    return _hasPack ? PayGiftData::getInstance().getGiftVo(_packId) : nullptr;
}

void HotBuyListPageItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The pointer form of any_cast gives null for data of another type instead of throwing, and
    // the card then has no pack.
    const auto* id = std::any_cast<uint32_t>(&value);
    _hasPack = id != nullptr;
    _packId = id ? *id : 0;
    auto offer = pack();
    if (!offer) return;
    // For the desktop's control input.
    _more->setName("hotBuyMore" + std::to_string(offer->idData));
    _buy->setName("hotBuyBuy" + std::to_string(offer->idData));
    const size_t count = offer->stItem.size();
    _shown = previewCount(_height, HotBuyItem::rowHeight(), count, _more->height());
    layoutBand(_shown, count);
    // The buy button pays this price, so it is shown even when the pack's row is missing.
    _price->setText(InternationalMoneyUtils::priceText(offer->nData1));
    auto row = payRow(offer->idData);
    if (!row) return;
    _picture->setUrl(RowPicture::url(row->catalog, row->icon));
    _name->setText(TypeTexts::dbName(row->name));
    _extra->setText(TypeTexts::dbName(row->addinfo));
    _bonus->setText(offer->nData2 ? std::to_string(offer->nData2) + TypeTexts::word("buy.ads.moneyName")
                                  : "");
    std::vector<std::any> entries;
    // Only the previewed items become entries; the dialog behind "more" lists them all.
    for (size_t i = 0; i < _shown; ++i) entries.emplace_back(PackEntry{offer, i});
    _list->setDatas(std::move(entries));
    if (PackCountdown::runs(*offer, now())) {
        _countdown->setText(PackCountdown::text(*offer, now()));
        if (auto bus = engine::Pools::eventDispatcher) {
            _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onTick(); });
            _ticking = true;
        }
    }
    // A picture already in place lets the header be laid out with the new texts now; otherwise
    // that waits for the picture's complete or fault callback.
    if (_picture->image()) layoutHeader();
}

void HotBuyListPageItem::layoutHeader() {
    if (!_picture) return;
    auto offer = pack();
    const bool described = offer && payRow(offer->idData);
    // Without a picture the texts stand where the default picture would.
    const bool pictured = _picture->image() && _picture->image()->visible();
    const double width = pictured ? _picture->width() : MISSING_PICTURE_WIDTH;
    const double height = pictured ? _picture->height() : MISSING_PICTURE_HEIGHT;
    _picture->setX((_width - width) / 2);
    _picture->setY(HEADER_HEIGHT - PICTURE_BOTTOM_GAP - height);
    _picture->setVisible(pictured);
    const double right = _picture->x() + width;
    const double bottom = _picture->y() + height;
    // Kept for onTick, which moves the clock without a new layout.
    _pictureRight = right;
    _plate->setX(right - _plate->width());
    _plate->setY(bottom - _plate->height());
    _plate->setVisible(described);
    _name->setX(_plate->x() + NAME_INSET);
    _name->setY(_plate->y() + (_plate->height() - LINE_HEIGHT) / 2);
    _name->setVisible(described);
    _countdown->setX(right - COUNTDOWN_WIDTH);
    _countdown->setY(_name->y());
    const bool counting = listensToClock();
    _countdown->setVisible(counting);
    _clock->setUrl(counting ? CLOCK_PICTURE : "");
    // The countdown is right-aligned, so its text begins at the right edge less the text width.
    // With an edge of 480 and a text 100 wide the clock goes to 480 - 100 - 30 - 4 = 346.
    _clock->setX(right - _countdown->textWidth() - CLOCK_SIZE - 4);
    _clock->setY(_plate->y() + (_plate->height() - CLOCK_SIZE) / 2);
    _clock->setVisible(counting);
    _extra->setY(_plate->y() - LINE_HEIGHT);
    _extra->setVisible(described && !_extra->text().empty());
    // Keeps the bonus from rising above the picture. With a plate 40 high, a picture 80 high has
    // its top at 130 and the extra line at 134, so the bonus stays at 130 instead of going up to
    // 90.
    _bonus->setY(std::max(_picture->y(), _extra->y() - BONUS_HEIGHT));
    // described is true only with a pack, so the pack is not read when it is null.
    _bonus->setVisible(described && offer->nData2 != 0);
}

void HotBuyListPageItem::onTick() {
    auto offer = pack();
    if (!offer || PackCountdown::over(*offer, now())) {
        _countdown->setVisible(false);
        _clock->setVisible(false);
        _tick.reset();
        _ticking = false;
        return;
    }
    _countdown->setText(PackCountdown::text(*offer, now()));
    // The text width can change from one second to the next, so the clock follows the text's left
    // edge.
    _clock->setX(_pictureRight - _countdown->textWidth() - CLOCK_SIZE - 4);
}

void HotBuyListPageItem::onBuy() {
    // The server's pushes bring what the purchase changes.
    if (auto offer = pack()) PlatformLogic::payment(offer->idData, offer->nData1);
}

void HotBuyListPageItem::onMore() {
    if (auto offer = pack()) HotBuyItemAlert::open(offer->idData);
}

// Drops the tick along with the pack, so that a recycled card is not written to by the countdown
// of its former one. The null checks let it run before initUI; _name stands there for all the
// controls built with it.
void HotBuyListPageItem::clear() {
    engine::JOpenListItem::clear();
    _hasPack = false;
    _tick.reset();
    if (_more) _more->setName("");
    if (_buy) _buy->setName("");
    _ticking = false;
    if (!_name) return;
    for (const auto& text : {_countdown, _bonus, _name, _extra}) {
        text->setText("");
        text->setVisible(false);
    }
    _price->setText("");
    _picture->setVisible(false);
    // A layoutHeader run by this load finds neither pack nor tick, so it shows the picture alone
    // and leaves the texts, plate and clock hidden.
    _picture->setUrl(DEFAULT_PICTURE);
    _plate->setVisible(false);
    _clock->setVisible(false);
    _list->setDatas({});
}

void HotBuyListPageItem::dispose() {
    _tick.reset();
    _ticking = false;
    _buyListener.reset();
    // This listener is not held in a ScopedListener like the others, so it has to be removed by
    // hand.
    if (_more) TouchUtils::removeEventListener("triggered", {}, _more);
    if (_list) _list->dispose();
    _list.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
