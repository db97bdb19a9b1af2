/*
 * Shows one UseItemRender per key and carries the rows' taps back to the panel through a single
 * report callback. It also holds what the rows share, such as the lock flag and whether the free
 * speed-up is due, which they read from it when they fill themselves.
 */
#include "game/module/item/view/UseItemList.h"

#include <any>

#include "game/module/item/view/UseItemRender.h"

namespace game {

namespace {
constexpr uint32_t FIRST_ROWS = 5;
}  // namespace

UseItemList::UseItemList(double width, double height)
    : engine::JList(
          width, height, [] { return engine::JOpenListItem::create<UseItemRender>(); }, FIRST_ROWS) {}

// A one-way switch: a second call returns at once. Only the free rows are refilled, as the others
// do not depend on the flag, and a free row made later reads it while being filled.
void UseItemList::setIsFree() {
    if (_isFree) return;
    _isFree = true;
    for (const auto& row : items())
        if (auto render = std::dynamic_pointer_cast<UseItemRender>(row); render && render->isFreeRow())
            render->refill();
}

void UseItemList::setKeys(const std::vector<std::string>& keys) {
    // Each key is stored as a std::string, the exact type that UseItemRender::setData() casts to;
    // any other type would leave the row blank.
    std::vector<std::any> values(keys.begin(), keys.end());
    setDatas(std::move(values));
}

void UseItemList::refillShownRows() {
    for (const auto& row : items())
        if (auto render = std::dynamic_pointer_cast<UseItemRender>(row)) render->refill();
}

void UseItemList::dispose() {
    // Dropped before the base class tears down, so a late tap reports to nobody.
    _report = {};
    engine::JList::dispose();
}

}  // namespace game
