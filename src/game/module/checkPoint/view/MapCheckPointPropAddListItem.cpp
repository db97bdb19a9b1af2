/*
 * Fills a bonus row's name and value texts from one effect entry.
 */
#include "game/module/checkPoint/view/MapCheckPointPropAddListItem.h"

#include "engine/display/JTextField.h"
#include "game/configs/database/vo/ConfigPairs.h"
#include "game/data/type/BuildEffectType.h"

namespace game {

void MapCheckPointPropAddListItem::setData(const std::any& value) {
    AddListItem::setData(value);
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // such a value blanks the row.
    const auto* entry = std::any_cast<CfgPropNum>(&value);
    const bool shown = entry && entry->propId != 0;
    if (!nameText() || !valueField()) return;
    nameText()->setText(shown ? BuildEffectType::getEffectTypeName(entry->propId) : "");
    valueField()->setText(shown ? valueText(entry->propNum) : "");
}

}  // namespace game
