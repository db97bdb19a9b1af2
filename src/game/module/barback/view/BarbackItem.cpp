/*
 * Shows one troop type as a named picture tile and reports taps through the callback it was given.
 * Whether the type is locked is decided once, while the tile is set up, from the technology it
 * requires. A locked tile gets a grey cover and a lock on top, both untouchable so that they don't
 * take the taps.
 */
#include "game/module/barback/view/BarbackItem.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr uint32_t NAME_COLOR = 0xFEE9BC;

std::string nameOf(const std::shared_ptr<const ArmyTypeCfgVo>& row) {
    return row ? TypeTexts::dbName(row->name) : std::string();
}

}  // namespace

BarbackItem::BarbackItem(std::shared_ptr<const ArmyTypeCfgVo> row, TapCall onTap)
    : JNameItem(nameOf(row)), _row(std::move(row)), _onTap(std::move(onTap)) {}

uint32_t BarbackItem::id() const {
    return _row ? _row->id : 0;
}

bool BarbackItem::techOpen(const ArmyTypeCfgVo& row) {
    // A type without a required technology is open. Otherwise a technology record must exist with
    // a status other than 1; no record means locked.
    if (row.pretechtype == 0) return true;
    auto record = TechInfoData::getInstance().getItem(row.pretechtype);
    return record && record->status != 1;
}

void BarbackItem::initilize() {
    JNameItem::initilize();
    // Unit tiles stand on the dark building panels.
    if (_nameText) _nameText->setColor(NAME_COLOR);
    if (!_row) return;
    setName("armyTile" + std::to_string(_row->id));  // for the desktop's control input
    setUrl(ArmyTypeCfgLogic::getArmyUrl(*_row));
    _locked = !techOpen(*_row);
    if (!_locked || !_skin) return;
    // The grey cover is 2 px larger than the tile, the lock centred on it.
    _cover = engine::SkinAssets::image("img_armygray");
    _cover->setWidth(_skin->width() + 2);
    _cover->setHeight(_skin->height() + 2);
    _cover->setX(-1);
    _cover->setY(_skin->y() - 1);
    _cover->setTouchable(false);
    addChild(_cover);
    _lock = engine::SkinAssets::image("img_lock");
    // Centred by halving the spare width: a 40 px lock on a 100 px tile starts at 30.
    _lock->setX((_skin->width() - _lock->width()) / 2);
    _lock->setY(_skin->y() + (_skin->height() - _lock->height()) / 2);
    _lock->setTouchable(false);
    addChild(_lock);
}

void BarbackItem::onClickHandler() {
    // Locked tiles report taps as well, so the receiver must check the lock where it matters.
    if (_onTap) _onTap({id(), nameOf(_row)});
}

void BarbackItem::dispose() {
    if (isDisposed()) return;
    // Dropped first, so a tap during the teardown finds no callback, and whatever the callback
    // captured is released.
    _onTap = nullptr;
    for (const rt::DisplayObjectPtr& part : {rt::DisplayObjectPtr(_cover), rt::DisplayObjectPtr(_lock)})
        if (part) part->dispose();
    _cover.reset();
    _lock.reset();
    JNameItem::dispose();
}

}  // namespace game
