#pragma once

#include "game/customUI/unit/ItemUnit.h"

namespace game {

// The icon cell of a gift row: an item cell whose background can be hidden.
class GiftUnit : public ItemUnit {
public:
    void setSkinVisible(bool value);
    bool skinVisible() const;
};

}  // namespace game
