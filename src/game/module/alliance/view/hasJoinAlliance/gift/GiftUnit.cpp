/*
 * Shows or hides the cell's skin; with no skin, setting does nothing and the query answers false.
 */
#include "game/module/alliance/view/hasJoinAlliance/gift/GiftUnit.h"

namespace game {

void GiftUnit::setSkinVisible(bool value) {
    if (skin()) skin()->setVisible(value);
}

bool GiftUnit::skinVisible() const {
    return skin() && skin()->visible();
}

}  // namespace game
