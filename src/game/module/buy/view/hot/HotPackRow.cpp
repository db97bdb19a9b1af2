/*
 * Lays out one gift pack over a whole page and sells it. initUI() builds the empty parts from top
 * to bottom, and setData() fills them from two records found by the same id: the pack, with its
 * price and bonus, and the configuration row, with its texts and box picture. The stored id is
 * what onBuy() later pays for.
 */
#include "game/module/buy/view/hot/HotPackRow.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/PayCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/pay/PayGiftData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/buy/logic/BuyGiftLogic.h"
#include "game/module/buy/view/BuyTextField.h"
#include "game/platform/PlatformLogic.h"
#include "game/utils/NumbUtils.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double BUY_WIDTH = 220, BUY_HEIGHT = 80, BOX_SCALE = 1.5;

}  // namespace

HotPackRow::HotPackRow(double width, double height)
    : _width(std::max(1.0, width)), _height(std::max(1.0, height)) {}

void HotPackRow::initUI() {
    engine::JOpenListItem::initUI();
    // One pack fills the page: the row measures as large as the page.
    auto room = std::make_shared<rt::Quad>(_width, _height, 0x000000);
    // The quad is there for its size alone, so it is transparent and takes no touches.
    room->setAlpha(0);
    room->setTouchable(false);
    _title->addChild(room);
    _name = buyTextField(_width, 44, 30, 0xFFE27A, rt::HAlign::Center);
    _name->setY(20);
    _title->addChild(_name);
    _box = engine::JUnit::create<ItemUnit>();
    _box->hideBg();
    _box->setTouchable(false);
    _box->setScaleX(BOX_SCALE);
    _box->setScaleY(BOX_SCALE);
    _box->setX((_width - _box->width()) / 2);  // the sizes are scaled already
    _box->setY(70);
    _title->addChild(_box);
    _bonus = buyTextField(_width, 34, 24, 0xFFFFFF, rt::HAlign::Center);
    // Each part is placed from the one above it, so the box must have its scale and position
    // before this line.
    _bonus->setY(_box->y() + _box->height() + 6);
    _title->addChild(_bonus);
    _des = buyTextField(_width - 40, 80, 20, 0xFFFFFF, rt::HAlign::Center);
    _des->setX(20);
    _des->setY(_bonus->y() + 36);
    _title->addChild(_des);
    // The line break and blank reserve a second label line, over which the price field is laid.
    _buy = std::make_shared<GreenButton>(TypeTexts::word("buy.moneyBuyPageListItem.des1") + "\n ", BUY_WIDTH,
                                         BUY_HEIGHT);
    _buy->setX((_width - BUY_WIDTH) / 2);
    // The button sits 20 above the bottom edge: a height of 800 gives 800 - 80 - 20 = 700. On a
    // low page the description wins and pushes the button down.
    _buy->setY(std::max(_des->y() + 86, _height - BUY_HEIGHT - 20));
    _buy->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onBuy(); });
    _title->addChild(_buy);
    _price = buyTextField(BUY_WIDTH, BUY_HEIGHT / 2, 20, 0xFFFFFF, rt::HAlign::Center);
    _price->setY(BUY_HEIGHT / 2);
    _buy->content()->addChild(_price);
}

void HotPackRow::setData(const std::any& value) {
    // A cleared row drops its value, so that the list gives it the next one.
    if (!value.has_value()) {
        engine::JOpenListItem::setData(value);
        return;
    }
    // The pointer form of any_cast yields null unless the value holds exactly a uint32_t, so an id
    // stored as int is ignored, not converted.
    const auto* id = std::any_cast<uint32_t>(&value);
    if (!id || !_buy) return;
    auto pack = PayGiftData::getInstance().getGiftVo(*id);
    auto row = BuyGiftLogic::getInstance().getPayCfgVo(*id);
    // Both records must be found before the value is stored; otherwise the row keeps its earlier
    // id and contents.
    if (!pack || !row) return;
    engine::JOpenListItem::setData(value);
    _giftId = *id;
    _buy->setName("hotOnly:buy:" + std::to_string(_giftId));  // for the desktop's control input
    _name->setText(TypeTexts::dbName(row->name));
    _des->setText(TypeTexts::dbName(row->des));
    // A bonus of 0 gives an empty text, which also wipes the bonus of a pack shown here before.
    _bonus->setText(pack->nData2 ? NumbUtils::numbToThousand(std::to_string(pack->nData2)) : std::string());
    _price->setText(BuyGiftLogic::priceText(pack->nData1));
    if (engine::Pools::resource) _box->setUrl(row->boxCatalog + "/" + std::to_string(row->boxIcon) + ".img");
}

void HotPackRow::onBuy() {
    if (!_giftId) return;
    // The pack is looked up again at the press, so the current price is paid, and a pack that is
    // no longer held starts no payment.
    if (auto pack = PayGiftData::getInstance().getGiftVo(_giftId))
        PlatformLogic::payment(_giftId, pack->nData1);
}

void HotPackRow::dispose() {
    if (_box) _box->dispose();
    _box.reset();
    _name.reset();
    _des.reset();
    _bonus.reset();
    _buy.reset();
    _price.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
