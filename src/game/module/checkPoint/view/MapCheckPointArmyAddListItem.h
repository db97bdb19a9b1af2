#pragma once

#include "game/module/general/view/AddListItem.h"

namespace game {

// A row of a stage's enemy troops: the troop type's name and the count;
// blank for a type the table lacks.
class MapCheckPointArmyAddListItem : public AddListItem {
public:
    using AddListItem::AddListItem;
    void setData(const std::any& value) override;
};

}  // namespace game
