#include "game/module/buy/view/gift/GiveGiftListItem.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JAlertCloseEvent.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/ItemCfgLogic.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/buy/logic/GiveGiftLogic.h"
#include "game/module/buy/view/shopBag/ItemTexts.h"
#include "game/module/item/data/ItemAnalysisData.h"
#include "game/module/item/logic/ItemNetLogic.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double CELL_X = 18, TEXT_X = 130, EDGE = 18, BUTTON_WIDTH = 150, BUTTON_HEIGHT = 70;

std::string word(const char* key) {
    return TypeTexts::word(std::string("buy.giveGiftListItem.") + key);
}

std::shared_ptr<engine::JTextField> text(double width, double height, double size, uint32_t color) {
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, width), height, "", color);
    field->setFontSize(size);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    return field;
}

}  // namespace

GiveGiftListItem::GiveGiftListItem(double width, double height, uint32_t userId)
    : _width(std::max(1.0, width)), _height(std::max(1.0, height)), _userId(userId) {}

void GiveGiftListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, _height);
    bg->setTouchable(false);
    _title->addChild(bg);
    _cell = engine::JUnit::create<ItemUnit>();
    _cell->setX(CELL_X);
    _cell->setY(std::max(0.0, (_height - _cell->height()) / 2));
    _cell->setTouchable(false);
    _title->addChild(_cell);
    const double textWidth = _width - TEXT_X - BUTTON_WIDTH - 2 * EDGE;
    _name = text(textWidth, 30, 22, 0xFFE27A);
    _name->setX(TEXT_X);
    _name->setY(12);
    _title->addChild(_name);
    _des = text(textWidth, 90, 16, 0xFFFFFF);
    _des->setVAlign(rt::VAlign::Top);
    _des->setX(TEXT_X);
    _des->setY(48);
    _title->addChild(_des);
    _gift = std::make_shared<GreenButton>(word("des1") + "\n ", BUTTON_WIDTH, BUTTON_HEIGHT);
    _gift->setX(_width - EDGE - BUTTON_WIDTH);
    _gift->setY((_height - BUTTON_HEIGHT) / 2);
    _gift->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGift(); });
    _title->addChild(_gift);
    _price = std::make_shared<MoneyText>(BUTTON_WIDTH * 2 / 3);
    _price->setTouchable(false);
    _price->setY(BUTTON_HEIGHT / 2);
    _gift->content()->addChild(_price);
}

void GiveGiftListItem::setData(const std::any& value) {
    // A cleared row drops its value, so that the list gives it the next one.
    if (!value.has_value()) {
        engine::JOpenListItem::setData(value);
        return;
    }
    const auto* index = std::any_cast<uint32_t>(&value);
    const auto& keys = ItemAnalysisData::getInstance().shops;
    if (!index || *index >= keys.size() || !_gift) return;
    auto goods = ShopInfoData::getInstance().getGoodsVoByIndex(keys[*index]);
    auto row = goods ? goods->staticVo() : nullptr;
    if (!row) return;
    engine::JOpenListItem::setData(value);
    _goods = goods;
    _gift->setName("giveGift:" + keys[*index]);  // for the desktop's control input
    _name->setText(ItemTexts::displayName(*row, goods->nItemData1));
    _des->setText(TypeTexts::dbName(row->des));
    if (engine::Pools::resource) _cell->setUrl(ItemCfgLogic::iconUrl(*row));
    _price->setValue(goods->nPrice());
    ButtonLabelFit::fit(*_gift);
    _price->setX((_gift->buttonWidth() - _price->width()) / 2);
}

void GiveGiftListItem::onGift() {
    if (!_goods) return;
    // The marks are read at each tap: a mark update counts from the next one.
    const GiveGiftLogic& rules = GiveGiftLogic::getInstance();
    if (!rules.openGiftMode()) {
        engine::JAlert::show(word("des2"), word("des3"), engine::JAlert::OK);
        return;
    }
    if (!rules.openGiftMaxMode()) {
        engine::JAlert::show(word("des4"), word("des5"), engine::JAlert::OK);
        return;
    }
    const GoodsVo goods = *_goods;
    const uint32_t userId = _userId;
    engine::JAlert::show(word("des6"), word("des7"), engine::JAlert::CANNEL | engine::JAlert::OK, {},
                         [goods, userId](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::OK) return;
                             ItemNetLogic::getInstance().saleAndGiftItem(userId, goods.nItemType,
                                                                         goods.nItemData1, goods.nItemData2,
                                                                         goods.sBuyAmount, 1);
                         });
}

void GiveGiftListItem::dispose() {
    if (_cell) _cell->dispose();
    _cell.reset();
    _goods.reset();
    _name.reset();
    _des.reset();
    _gift.reset();
    _price.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
