/*
 * Draws one row of the equipment column and reports taps on it. initUI builds the parts that stay
 * for the row's life, while setData clears the row and fills it again from the piece's id, so a
 * row can be given new data repeatedly. The selection mark is set from an index shared with the
 * page at each fill, and the page also switches it directly through show. A tap hands the row's
 * index and id to the callback.
 */
#include "game/module/hero/view/heroEquip/HeroEquipListItem.h"

#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

// TILE_X centres the tile in the row; the mark and the tick use the same corner, so all three line
// up.
constexpr double TILE_X = (HeroEquipListItem::WIDTH - HeroEquipUnit::SIZE) / 2, TILE_Y = 10, TICK_SCALE = 0.7;

}  // namespace

HeroEquipListItem::HeroEquipListItem(std::shared_ptr<const int> showIndex, OnTap onTap)
    : _showIndex(std::move(showIndex)), _onTap(std::move(onTap)) {}

void HeroEquipListItem::initUI() {
    engine::JOpenListItem::initUI();
    // A clear ground over the whole row takes the taps.
    auto ground = std::make_shared<rt::Quad>(WIDTH, HEIGHT, 0x000000);
    ground->setAlpha(0);
    _title->addChild(ground);
    _tile = engine::JUnit::create<HeroEquipUnit>(false);
    // The tile must not catch touches, so that they reach the ground beneath it.
    _tile->setTouchable(false);
    _tile->setX(TILE_X);
    _tile->setY(TILE_Y);
    _tile->addXiaoIcon();
    _title->addChild(_tile);
    _mark = engine::SkinAssets::image("img_choose");
    if (_mark) {
        _mark->setWidth(HeroEquipUnit::SIZE);
        _mark->setHeight(HeroEquipUnit::SIZE);
        _mark->setX(TILE_X);
        _mark->setY(TILE_Y);
        _mark->setTouchable(false);
        _mark->setVisible(false);
        _title->addChild(_mark);
    }
}

void HeroEquipListItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // such a row ends up empty as well.
    const auto* id = std::any_cast<std::string>(&value);
    auto piece = id ? EquipInfoData::getInstance().getEquipInfoVo(*id) : nullptr;
    auto row = piece ? ForgeLogic::getEquipIdVo(piece->idEquipType) : nullptr;
    // A piece gone from the store, or one without its row, shows an empty row that picks nothing.
    clear();
    if (!row || !_tile) return;
    engine::JOpenListItem::setData(value);
    setName("heroEquipRow" + std::to_string(index()));
    // Reading the shared index here gives a row the right mark even when it is filled after the
    // selection was made.
    show(_showIndex && *_showIndex == index());
    // Integer division leaves the kind: a type id of 30012 gives 3.
    const uint32_t kind = piece->idEquipType / 10000;
    _tile->upDateXiaoIcon(*piece, ForgeLogic::getEquipGemOpen(kind));
    _tile->setUrl("equipment/" + std::to_string(row->icon) + ".img");
    _tile->upEquipColor(row->color);
    _tile->showLife(row->life_span, ForgeLogic::getAfkContinueTimeAdd(), *piece);
    // The tick exists only while a worn piece is shown. clear removes it before each fill, so
    // ticks never pile up and ticked() can simply test the pointer.
    if (piece->nState == EquipInfoVo::STATE_WORN) {
        _tick = engine::SkinAssets::image("img_Yes");
        if (_tick) {
            _tick->setScaleX(TICK_SCALE);
            _tick->setScaleY(TICK_SCALE);
            _tick->setX(TILE_X);
            _tick->setY(TILE_Y);
            _tick->setTouchable(false);
            _title->addChild(_tick);
        }
    }
}

void HeroEquipListItem::clear() {
    setName("");
    if (_tile) _tile->clear();
    show(false);
    if (_tick) _tick->removeFromParent(true);
    _tick.reset();
    engine::JOpenListItem::clear();
}

void HeroEquipListItem::onClick() {
    const auto* id = std::any_cast<std::string>(&data());
    // A row whose data holds no id text reports nothing.
    if (id && _onTap) _onTap(index(), *id);
}

void HeroEquipListItem::show(bool value) {
    if (_mark) _mark->setVisible(value);
}

bool HeroEquipListItem::marked() const {
    return _mark && _mark->visible();
}

void HeroEquipListItem::dispose() {
    // Drops the callback first, since it may refer to the page that owns the list.
    _onTap = {};
    if (_tile) _tile->dispose();
    _tile.reset();
    _mark.reset();
    _tick.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
