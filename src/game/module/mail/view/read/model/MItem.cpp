/*
 * Draws the rows of the mail reports' lists and the red warning strip. makeList copies the entries
 * into one shared vector and hands the list plain index numbers; a row gets its number through
 * setData, looks the entry up and fills its fields by the entry's kind. The row kind, fixed at
 * construction, decides in initUI which fields exist, so the entries of a list must match its
 * kind. Rows are reused for other entries, hence setData clears them first.
 */
#include "game/module/mail/view/read/model/MItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/MoneyType.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double NAME_SIZE = 20, VALUE_INSET = 50;

// Gives the skin name of a resource's picture. An unknown code gives an empty name, and setData
// then adds no picture but still shows the name and amount.
std::string resourceImage(uint32_t code) {
    switch (code) {
        case MoneyType::USER_MONEY_TYPE_COINS:
            return "img_coin";
        case MoneyType::USER_MONEY_TYPE_STONE:
            return "img_stone";
        case MoneyType::USER_MONEY_TYPE_WOOD:
            return "img_wood";
        case MoneyType::USER_MONEY_TYPE_FOOD:
            return "img_food";
        case MoneyType::USER_MONEY_TYPE_MINE:
            return "img_ore";
        case MoneyType::USER_MONEY_TYPE_CASH:
            return "img_gold";
        default:
            return "";
    }
}

}  // namespace

MItem::MItem(double w, uint32_t type, std::shared_ptr<const MailRows> listData)
    : _w(std::max(1.0, w)), _type(type), _listData(std::move(listData)) {}

void MItem::initUI() {
    engine::JOpenListItem::initUI();
    _name = std::make_shared<engine::JTextField>(10, 10, NO_NAME);
    _name->setFontSize(NAME_SIZE);
    // The field grows with its text, so its width and height can be read right after setText to
    // centre it or to place the arrow.
    _name->setAutoSize(rt::AutoSize::Both);
    _name->setWordWrap(false);
    _name->setTouchable(false);
    _title->addChild(_name);
    // Text rows stop here: they have no icon, value or line, so layOut must not be called for
    // them.
    if (_type == TEXT) {
        _arrow = engine::SkinAssets::image("img_RType_1");
        _arrow->setVisible(false);
        _title->addChild(_arrow);
        return;
    }
    _icon = engine::JUnit::create<ItemUnit>();
    _icon->setTouchable(false);
    _title->addChild(_icon);
    _value = std::make_shared<engine::JTextField>(std::max(1.0, _w - VALUE_INSET), 30, "", VALUE_COLOR);
    _value->setFontSize(NAME_SIZE);
    _value->setHAlign(rt::HAlign::Right);
    _value->setTouchable(false);
    _title->addChild(_value);
    _line = std::make_shared<Jline>(std::max(1.0, _w - VALUE_INSET));
    _line->setTouchable(false);
    _title->addChild(_line);
}

std::shared_ptr<engine::JOpenList> MItem::makeList(double w, uint32_t type, const MailRows& entries,
                                                   rt::DisplayObjectContainer* holder, rt::Point at) {
    // The factory below may make rows long after this call, so it shares ownership of a copy
    // instead of referring to the caller's entries.
    auto own = std::make_shared<const MailRows>(entries);
    auto list = std::make_shared<engine::JOpenList>(
        [w, type, own] { return engine::JOpenListItem::create<MItem>(w, type, own); });
    list->setIsScrollAbled(false);
    list->setFollowsEnclosingView(true);
    list->setX(at.x);
    list->setY(at.y);
    if (holder) holder->addChild(list);
    // An empty list still asks for one row to show.
    list->setShowItemNum(uint32_t(std::max<size_t>(1, entries.size())));
    std::vector<std::any> numbers;
    // setData casts to exactly size_t, so the numbers must be stored as that type; another integer
    // type would leave the rows blank.
    for (size_t i = 0; i < entries.size(); ++i) numbers.emplace_back(i);
    list->setDatas(std::move(numbers));
    list->setVisibeRect(w, 0);
    // Laid out at once: the reader stacks its blocks by their heights before the first frame.
    list->validate();
    return list;
}

void MItem::setData(const std::any& value) {
    // Every kind of entry fills the row anew: nothing of the last entry stays.
    clear();
    // A value of another type, an index past the end or a row already disposed leaves the row
    // cleared, without reaching the base step.
    const auto* index = std::any_cast<size_t>(&value);
    if (!index || !_listData || *index >= _listData->size() || !_name) return;
    engine::JOpenListItem::setData(value);
    const MailRowEntry& entry = (*_listData)[*index];
    if (const auto* text = std::get_if<MailEffectRow>(&entry)) {
        showText(*text);
    } else if (const auto* item = std::get_if<ItemVo>(&entry)) {
        showItem(*item);
    } else if (const auto* troop = std::get_if<MailArmyRow>(&entry)) {
        _name->setText(ArmyType::getArmyNameByType(troop->armyType));
        _value->setText(troop->value);
        layOut();
    } else if (const auto* resource = std::get_if<MailResourceRow>(&entry)) {
        _name->setText(MoneyType::getTypeName(resource->resourceType));
        _value->setText(std::to_string(resource->value));
        // Set for both signs because clear keeps the colour: a row that showed -250 in red must
        // turn back when reused for 250.
        _value->setColor(resource->value < 0 ? NEGATIVE_COLOR : VALUE_COLOR);
        const std::string image = resourceImage(resource->resourceType);
        if (!image.empty()) {
            _resource = engine::SkinAssets::image(image);
            _resource->setTouchable(false);
            _title->addChild(_resource);
        }
        layOut();
    }
    reBoundViewRect();
}

void MItem::clear() {
    // A new picture is made for each resource entry, so the old one has to leave the row here or
    // it would stay under the next. The null checks below cover text rows, which lack a value and
    // an icon, and other kinds, which lack an arrow.
    if (_resource) _resource->removeFromParent(true);
    _resource.reset();
    if (_arrow) _arrow->setVisible(false);
    if (_name) _name->setText(NO_NAME);
    if (_value) _value->setText("");
    if (_icon) _icon->clear();
    engine::JOpenListItem::clear();
}

void MItem::showText(const MailEffectRow& row) {
    _name->setHtmlText(row.text);
    _name->setHAlign(row.mid ? rt::HAlign::Center : rt::HAlign::Left);
    // Uses the width measured after the text was set: in a row of 400 a text 100 wide goes to x
    // 150, and one wider than the row starts at 0.
    if (row.mid) _name->setX(std::max(0.0, (_w - _name->width()) / 2));
    if (row.isUp && _arrow && !_arrow->visible()) {
        // Placed after the name has its final x. The name is then centred on the arrow's height:
        // an arrow 30 high and a name 24 high give y 3.
        _arrow->setX(_name->x() + _name->width());
        _arrow->setVisible(true);
        _name->setY(std::floor((_arrow->height() - _name->height()) / 2));
    }
}

void MItem::showItem(const ItemVo& item) {
    // An item without its static row keeps NO_NAME and still shows its amount.
    if (auto row = item.staticVo()) {
        if (engine::Pools::resource) _icon->setUrl(ItemCfgLogic::iconUrl(*row));
        std::string name = TypeTexts::dbName(row->name);
        // Items of this subtype carry a number after the name: "Gem" with nData1 5 shows as
        // "Gem5".
        if (row->subType == 2) name += std::to_string(item.nData1);
        _name->setText(name);
    }
    _value->setText(std::to_string(item.amount));
    layOut();
}

// Arranges a row after its texts are set, taking the icon's height as the cell height. With an
// icon 80 by 80 and a name 24 high, the name goes to x 80, y 28, and the line to y 80. The value
// starts at 0 but is VALUE_INSET narrower than the row, so its right-aligned text ends 50 before
// the edge.
void MItem::layOut() {
    const double cell = _icon->height();
    _name->setX(_icon->width());
    _name->setY(std::max(0.0, (cell - _name->height()) / 2));
    _value->setX(0);
    _value->setY(_name->y());
    _line->setY(cell);
    if (_type == ITEM) return;
    // Troops and resources keep the icon's room empty.
    _icon->setVisible(false);
}

// Drops this row's share of the entries; they live on while the list's factory or another row
// holds them.
void MItem::dispose() {
    _listData.reset();
    _name.reset();
    _value.reset();
    _arrow.reset();
    _resource.reset();
    _icon.reset();
    _line.reset();
    engine::JOpenListItem::dispose();
}

// The minimum of 81 keeps the text at least 1 wide after initilize takes off 40 on either side.
MWarning::MWarning(double viewWidth) : engine::ViewBaseSkin(std::max(81.0, viewWidth)) {}

void MWarning::initilize() {
    _content = std::make_shared<engine::JTextField>(viewWidth() - 80, 10, " ", 0xFF0000);
    _content->setFontSize(16);
    _content->setHAlign(rt::HAlign::Left);
    _content->setAutoSize(rt::AutoSize::Vertical);
    _content->setX(40);
    _content->setTouchable(false);
    addChild(_content);
}

}  // namespace game
