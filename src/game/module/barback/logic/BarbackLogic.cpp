/*
 * Answers questions about troop types for the troop views. Type rows, pictures and the kind test
 * are passed on to the shared table and store helpers, while the cost cut, the restrain row lookup
 * and the counter text are worked out here. The instance holds no state, so each answer reflects
 * the current tables and player data.
 */
#include "game/module/barback/logic/BarbackLogic.h"

#include <array>

#include "game/configs/database/vo/ArmyRestrainCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/UserAttrInfoType.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/tables/ArmyTypeCfgLogic.h"
#include "game/data/type/ArmyType.h"
#include "game/data/type/TypeTexts.h"

namespace game {

namespace {

// A null row or an unknown stem gives three zeros, which `getSTypeDes` treats as unset slots.
std::array<uint32_t, 3> slotsOf(const ArmyRestrainCfgVo* row, const std::string& stem) {
    if (!row) return {};
    if (stem == "restraintype") return {row->restraintype1, row->restraintype2, row->restraintype3};
    if (stem == "berestraintype") return {row->berestraintype1, row->berestraintype2, row->berestraintype3};
    return {};
}

}  // namespace

BarbackLogic& BarbackLogic::getInstance() {
    static BarbackLogic instance;
    return instance;
}

std::shared_ptr<const ArmyTypeCfgVo> BarbackLogic::getArmyTypeCfgVoByType(uint32_t armyType) const {
    return ArmyTypeCfgLogic::getArmyTypeCfgVoByType(armyType);
}

bool BarbackLogic::isType(uint32_t armyType, bool isTactical, bool isDef) const {
    // The troop store counts its totals by the same rule; it lives below the features.
    return ArmyInfoData::isType(armyType, isTactical, isDef);
}

uint32_t BarbackLogic::getCostDownByLevel(uint32_t level, uint32_t originalType) const {
    const uint32_t index = UserAttrInfoType::costReduceIndex(originalType, level);
    // Index 0 means that no attribute applies, so the player is not asked.
    if (index == 0 || !CityData::player) return 0;
    return CityData::player->userAtts.get(index);
}

std::string BarbackLogic::getArmyUrl(const ArmyTypeCfgVo& row) const {
    return ArmyTypeCfgLogic::getArmyUrl(row);
}

std::shared_ptr<const ArmyRestrainCfgVo> BarbackLogic::getRestrainCfgVoByType(uint32_t armyType) const {
    auto store = MyStaticData::current();
    if (!store) return nullptr;
    auto row = store->armyRestrain.get(armyType);
    // The keyed row counts only if its own `type` matches; otherwise the whole table is searched
    // by `type`.
    if (row && row->type == armyType) return row;
    for (const auto& entry : store->armyRestrain)
        if (entry.row->type == armyType) return entry.row;
    return nullptr;
}

std::string BarbackLogic::getSTypeDes(const std::string& prefix, const ArmyRestrainCfgVo* row,
                                      const std::string& separator, const std::string& stem) const {
    std::string text = prefix;
    for (uint32_t category : slotsOf(row, stem)) {
        if (category == 0) continue;
        // Text longer than the prefix means a word is already there. Slots 1, 0, 3 with separator
        // "," give the prefix, word 1, a comma and word 3, without a gap for the zero.
        if (text.size() > prefix.size()) text += separator;
        text += ArmyType::getOrogonalTypeWord(category);
    }
    if (text.size() == prefix.size()) text += TypeTexts::word("no");
    return text;
}

}  // namespace game
