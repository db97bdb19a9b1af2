/*
 * Fills a troop row from a CfgArmyNum entry, taking the name from the troop table and the count
 * from the entry.
 */
#include "game/module/checkPoint/view/MapCheckPointArmyAddListItem.h"

#include "engine/display/JTextField.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/ConfigPairs.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/TypeTexts.h"

namespace game {

void MapCheckPointArmyAddListItem::setData(const std::any& value) {
    AddListItem::setData(value);
    // The pointer form of any_cast gives null for another type instead of throwing, and both
    // fields then go blank.
    const auto* entry = std::any_cast<CfgArmyNum>(&value);
    auto row = entry ? ArmyTypeCfgLogic::getArmyTypeCfgVoByType(entry->armyId) : nullptr;
    if (!nameText() || !valueField()) return;
    nameText()->setText(row ? TypeTexts::dbName(row->name) : "");
    valueField()->setText(row ? std::to_string(entry->armyNum) : "");
}

}  // namespace game
