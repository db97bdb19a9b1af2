#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/display/BaseSprite.h"

namespace game {

class ItemCfgVo;
class ItemUnit;
class ItemVo;

// An item cell of the reward grid: the item's icon on the cell background,
// without amount or colour frame. Its pivot is the cell's centre, so its
// position names its centre. Cells come from a free list; none reacts to touches.
class ItemHint : public engine::BaseSprite {
public:
    // A bag item, a configuration row or an image address.
    using Item = std::variant<std::shared_ptr<const ItemVo>, std::shared_ptr<const ItemCfgVo>, std::string>;

    ItemHint();

    // A cell from the pool showing the item, reset.
    static std::shared_ptr<ItemHint> getItemHint(const Item& o);
    // The icon address of an item: its row's catalog, "/", its icon number and
    // ".img"; a bag item without row uses the fallback icon of its item type.
    static std::string iconAddress(const Item& o);
    // The icon number shown for an item type that has no configuration row.
    static uint32_t fallbackIcon(uint32_t itemType);

    // Back to the pool, its icon's image released; the owner takes it off its container.
    void putPool();
    // Opacity 1, scale 0.7, rotation 0.
    void reset();

    const std::shared_ptr<ItemUnit>& unit() const { return _unit; }

    static size_t poolSize();
    static void resetForTests();

private:
    void show(const std::string& address);

    std::shared_ptr<ItemUnit> _unit;
};

}  // namespace game
