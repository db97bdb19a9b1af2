#pragma once

#include "game/module/general/view/AddListItem.h"

namespace game {

// A bonus line of the general slot: the generals' property row, without
// the recolouring of lines not yet unlocked.
class ChooseMilitaryAddListItem : public AddListItem {
public:
    ChooseMilitaryAddListItem(double width, double height, uint32_t nameColor, uint32_t valueColor)
        : AddListItem(width, height, nameColor, valueColor, 0, false) {}
};

}  // namespace game
