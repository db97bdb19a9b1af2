#pragma once

#include "game/module/general/view/AddListItem.h"

namespace game {

// A row of a stage's enemy bonuses: the effect's name and "+" the value in
// percent; blank for effect 0.
class MapCheckPointPropAddListItem : public AddListItem {
public:
    using AddListItem::AddListItem;
    void setData(const std::any& value) override;
};

}  // namespace game
