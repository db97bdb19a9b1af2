/*
 * Shows one pack item as a row on a stretched background: tile at the left, count at the right,
 * name in the space between. The widgets are made in `initUI`, filled by `setData` and emptied by
 * `clear`. Tile pictures are changed only while the platform reports its resumed state; texts are
 * changed regardless.
 */
#include "game/module/pay/view/HotBuyItem.h"

#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/module/pay/view/PackEntry.h"
#include "game/platform/PlatformManager.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr const char* BG = "s9_hotPayBg";
constexpr double TEXT_HEIGHT = 40;

bool resumed() {
    return PlatformManager::getInstance().platformStateResume();
}

}  // namespace

HotBuyItem::HotBuyItem(double width) : _width(width) {}

// Measures a fresh background picture, so the height is known before any row exists.
double HotBuyItem::rowHeight() {
    return engine::SkinAssets::s9(BG)->height();
}

void HotBuyItem::initUI() {
    engine::JOpenListItem::initUI();
    _bg = engine::SkinAssets::s9(BG, _width);
    addChild(_bg);
    const double height = _bg->height();
    _tile = engine::JUnit::create<ItemUnit>();
    _tile->setX(TILE_X);
    _tile->setY((height - _tile->height()) / 2);
    addChild(_tile);
    const double nameX = TILE_X + TILE_SIZE + NAME_GAP;
    // Placed from the right edge; the name takes what remains, at least 1.
    const double countX = _width - COUNT_RIGHT_GAP - COUNT_WIDTH;
    _name = engine::JTextField::line(std::max(1.0, countX - nameX), TEXT_HEIGHT, 24);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(nameX);
    _name->setY((height - TEXT_HEIGHT) / 2);
    addChild(_name);
    _count = engine::JTextField::line(COUNT_WIDTH, TEXT_HEIGHT, 24);
    _count->setHAlign(rt::HAlign::Right);
    _count->setX(countX);
    _count->setY((height - TEXT_HEIGHT) / 2);
    addChild(_count);
}

void HotBuyItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    const auto* entry = std::any_cast<PackEntry>(&value);
    // Data of another type leaves the row's widgets as they are.
    if (!entry) return;
    auto item = entry->item();
    auto row = entry->row();
    if (!item || !row) return;
    if (resumed()) _tile->setUrl(ItemCfgLogic::iconUrl(*row));
    _name->setText(PackEntry::nameOf(*row, *item));
    _count->setText(std::to_string(item->nAmount));
}

void HotBuyItem::clear() {
    engine::JOpenListItem::clear();
    // Outside the resumed state the tile keeps its picture.
    if (resumed() && _tile) _tile->setUrl("");
    if (_name) _name->setText("");
    if (_count) _count->setText("");
}

void HotBuyItem::dispose() {
    // Disposed explicitly before the reference is dropped and the base class cleans up.
    if (_tile) _tile->dispose();
    _tile.reset();
    _name.reset();
    _count.reset();
    _bg.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
