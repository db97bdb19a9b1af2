/*
 * Shows one item of a pack as a row whose widgets are made once in `initUI` and then refilled.
 * `setData` resolves the entry to its item and table row, and `clear` empties the same widgets so
 * that the row can take another entry. Both positions and widths derive from the size given to the
 * constructor.
 */
#include "game/module/pay/view/HotBuyAlertItem.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/module/pay/view/HotBuyIcon.h"
#include "game/module/pay/view/PackEntry.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double DIVIDER = 2;
constexpr uint32_t DIVIDER_COLOUR = 0x8A7650;

}  // namespace

HotBuyAlertItem::HotBuyAlertItem(double width, double height) : _width(width), _height(height) {}

void HotBuyAlertItem::initUI() {
    engine::JOpenListItem::initUI();
    _tile = engine::JUnit::create<HotBuyIcon>();
    _tile->setWidth(TILE_SIZE);
    _tile->setHeight(TILE_SIZE);
    _tile->setX(SIDE);
    _tile->setY((_height - TILE_SIZE) / 2);
    addChild(_tile);
    const double textHeight = std::min(_height, 40.0);
    const double nameX = SIDE + TILE_SIZE + NAME_GAP;
    // A row of 560 by 60 puts the count at 50 + 460 - 100 = 410 and the name at 125, which leaves
    // the name a width of 285.
    const double countX = SIDE + (_width - 2 * SIDE) - COUNT_WIDTH;
    _name = engine::JTextField::line(std::max(1.0, countX - nameX), textHeight, 22);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(nameX);
    _name->setY((_height - textHeight) / 2);
    addChild(_name);
    _count = engine::JTextField::line(COUNT_WIDTH, textHeight, 22);
    _count->setHAlign(rt::HAlign::Right);
    _count->setX(countX);
    _count->setY(_name->y());
    addChild(_count);
    auto divider = std::make_shared<rt::Quad>(std::max(1.0, _width - 2 * SIDE), DIVIDER, DIVIDER_COLOUR);
    divider->setX(SIDE);
    divider->setY(_height - DIVIDER);
    addChild(divider);
}

void HotBuyAlertItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // The pointer form of `any_cast` yields null for another type instead of throwing. Needs
    // `initUI` to have run, since the widgets are used directly below.
    const auto* entry = std::any_cast<PackEntry>(&value);
    if (!entry) return;
    auto item = entry->item();
    auto row = entry->row();
    // Checked before anything is written, so tile, name and count change together or not at all.
    if (!item || !row) return;
    _tile->setUrl(ItemCfgLogic::iconUrl(*row));
    _name->setText(PackEntry::nameOf(*row, *item));
    _count->setText(std::to_string(item->nAmount));
}

void HotBuyAlertItem::clear() {
    engine::JOpenListItem::clear();
    // The checks let this run before `initUI` and after `dispose`.
    if (_tile) _tile->setUrl("");
    if (_name) _name->setText("");
    if (_count) _count->setText("");
}

void HotBuyAlertItem::dispose() {
    if (_tile) _tile->dispose();
    _tile.reset();
    _name.reset();
    _count.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
