/*
 * Lends out item cells from a pool. `getItemHint` takes a cell, turns whichever form of item it
 * got into an icon address, shows it and restores the cell's look; `putPool` clears the icon and
 * gives the cell back. It does not detach the cell, so the holder removes it from its parent first
 * and returns it once.
 */
#include "game/customUI/hint/ItemHint.h"

#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/hint/ViewPool.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/vo/ItemVo.h"

namespace game {

namespace {

ViewPool<ItemHint>& pool() {
    // Never destroyed, so no pooled view is torn down at exit after the services it uses.
    static auto* cells = new ViewPool<ItemHint>([] { return std::make_shared<ItemHint>(); });
    return *cells;
}

// Catalog "a" and icon 5 give "a/5.img".
std::string addressOf(const std::string& catalog, uint32_t icon) {
    return catalog + "/" + std::to_string(icon) + ".img";
}

}  // namespace

ItemHint::ItemHint() {
    setTouchable(false);
}

size_t ItemHint::poolSize() {
    return pool().size();
}

void ItemHint::resetForTests() {
    pool().clear();
}

// Used only for an item without a static row, where the type alone has to pick the picture.
uint32_t ItemHint::fallbackIcon(uint32_t itemType) {
    switch (itemType) {
        case 1003:
            return 600058;
        case 10001:
        case 10002:
        case 10003:
        case 10004:
        case 10005:
        case 10006:
        case 102:
        case 107:
        case 108:
            return 300005;
        case 103:
            return 300001;
        case 104:
            return 300002;
        case 105:
            return 300004;
        case 106:
            return 300003;
        case 888:
            return 900003;
        case 998:
            return 300006;
        default:
            return 700053;  // 1001, 1002, 1004 and any other
    }
}

std::string ItemHint::iconAddress(const Item& o) {
    if (const auto* item = std::get_if<std::shared_ptr<const ItemVo>>(&o)) {
        // A null item gives an empty address, for which `show` draws nothing; the caller still
        // gets a cell.
        if (!*item) return {};
        if (auto row = (*item)->staticVo()) return addressOf(row->catalog, row->icon);
        return addressOf("", fallbackIcon((*item)->itemType));
    }
    if (const auto* row = std::get_if<std::shared_ptr<const ItemCfgVo>>(&o))
        return *row ? addressOf((*row)->catalog, (*row)->icon) : std::string();
    return std::get<std::string>(o);
}

std::shared_ptr<ItemHint> ItemHint::getItemHint(const Item& o) {
    auto cell = pool().take();
    cell->show(iconAddress(o));
    cell->reset();
    return cell;
}

void ItemHint::show(const std::string& address) {
    if (address.empty()) return;
    if (!_unit) {
        _unit = engine::JUnit::create<ItemUnit>();
        // Set once, from the new unit's size, so that the 0.7 scale of `reset` shrinks the cell
        // about its middle.
        setPivotX(_unit->width() / 2);
        setPivotY(_unit->height() / 2);
    }
    addChild(_unit);
    _unit->setUrl(address);
    _unit->setIconScale();
}

void ItemHint::reset() {
    // A pooled cell may come back faded, scaled or turned by its last use.
    setAlpha(1);
    setScaleX(0.7);
    setScaleY(0.7);
    setRotation(0);
}

void ItemHint::putPool() {
    // A cell that has only had empty addresses has no unit.
    if (_unit) _unit->clear();
    pool().put(std::static_pointer_cast<ItemHint>(shared_from_this()));
}

}  // namespace game
