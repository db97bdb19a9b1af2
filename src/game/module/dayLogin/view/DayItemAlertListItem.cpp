/*
 * Draws one reward line and refills it whenever the list gives it new data. initUI builds the
 * icon, name and count on the base's title layer, and setData looks the type up among items first,
 * then equipment. The values start out empty on each refill, so a row that is used again keeps
 * nothing of its previous reward.
 */
#include "game/module/dayLogin/view/DayItemAlertListItem.h"

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Quad.h"

namespace game {
namespace {

constexpr double ICON_SIZE = 82;
// Text starts at 112. In a row 560 wide the name gets 560 - 112 - 140 = 308 and ends at 420,
// exactly where the count begins.
constexpr double TEXT_X = ICON_SIZE + 30;

}  // namespace

DayItemAlertListItem::DayItemAlertListItem(double width, double height) : _width(width), _height(height) {}

void DayItemAlertListItem::initUI() {
    engine::JOpenListItem::initUI();
    // Four pixels short of the row, which leaves a visible gap between bands although the list's
    // own gap is 0.
    auto band = std::make_shared<rt::Quad>(_width, _height - 4, 0x000000);
    band->setAlpha(0.25);
    _title->addChild(band);
    _icon = std::make_shared<engine::JImage>();
    _icon->setX(10);
    _icon->setY((_height - ICON_SIZE) / 2);
    _title->addChild(_icon);
    _name = std::make_shared<engine::JTextField>(_width - TEXT_X - 140, 40, "", 0xFFE27A);
    _name->setFontSize(22);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(TEXT_X);
    _name->setY((_height - 40) / 2);
    _title->addChild(_name);
    _count = std::make_shared<engine::JTextField>(130, 40, "", 0xFFFFFF);
    _count->setFontSize(22);
    _count->setHAlign(rt::HAlign::Right);
    _count->setX(_width - 140);
    _count->setY(_name->y());
    _title->addChild(_count);
}

void DayItemAlertListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    _iconUrl.clear();
    std::string name;
    std::string count;
    // Null for an empty value or another type; name and count then stay blank.
    if (const auto* entry = std::any_cast<DayItemAlertEntry>(&value)) {
        if (auto item = ItemCfgLogic::getItemCfgVoByVimmoId(entry->itemType)) {
            _iconUrl = ItemCfgLogic::iconUrl(*item);
            name = TypeTexts::dbName(item->name);
        } else if (auto piece = ItemCfgLogic::getEquipCfgVo(entry->itemType)) {
            _iconUrl = ItemCfgLogic::iconUrl(*piece);
            name = TypeTexts::dbName(piece->tpeyName);
        }
        // The icon address decides here: without one, neither the suffix nor the count is added,
        // even when a table row was found.
        if (!_iconUrl.empty()) {
            name += entry->nameAdd;
            count = "x " + std::to_string(entry->itemTypeNum);
        }
    }
    // The controls are null before initUI and after dispose, so each is tested before use.
    if (_name) _name->setText(name);
    if (_count) _count->setText(count);
    // No picture for a reward the tables lack, rather than the last one's.
    if (_icon && (_iconUrl.empty() || engine::Pools::resource)) _icon->setUrl(_iconUrl);
}

// The row's own empty value shows nothing.
void DayItemAlertListItem::clear() {
    // An empty value takes the same path as real data and blanks the icon address, name and count
    // together.
    setData(std::any());
}

void DayItemAlertListItem::dispose() {
    _icon.reset();
    _name.reset();
    _count.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
