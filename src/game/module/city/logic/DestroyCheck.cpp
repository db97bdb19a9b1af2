/*
 * Decides whether a building type may be demolished now, from one constant table that pairs each
 * type with a refusal or a question and a condition. The conditions are small functions that ask
 * the live stores for queues, wounded, prisoners, rallies and the like when they are called, so an
 * answer holds only for that moment. `of` walks the table and returns the first entry that
 * applies.
 */
#include "game/module/city/logic/DestroyCheck.h"

#include "game/common/AltarLogic.h"
#include "game/common/PrisonLogic.h"
#include "game/common/WarRoomLogic.h"
#include "game/data/CityData.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/TimeQueueData.h"
#include "game/data/datas/TreasuryData.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/type/BuildType.h"
#include "game/module/city/logic/CityLogic.h"

namespace game {

namespace {

using B = BuildType;
using K = DestroyCheck::Kind;

bool always() {
    return true;
}
bool researching() {
    return TimeQueueData::getInstance().getQueueByType(TimeQueueType::TECH) != nullptr;
}
bool training() {
    return TimeQueueData::getInstance().getQueueByType(TimeQueueType::ARMY,
                                                       TimeQueueSubType::ARMY_TRAINING) != nullptr;
}
// Protects the last barracks: with two of them the count is 2 and the check does not apply.
bool onlyBarracks() {
    return CityLogic::getBuildingDataNum(B::BARRACKS) == 1;
}
bool forging() {
    return TimeQueueData::getInstance().getQueueByType(TimeQueueType::EQUIP) != nullptr;
}
bool woundedWaiting() {
    return CureRepairData::getInstance().getArmyNum() != 0;
}
bool altarActive() {
    return AltarLogic::getInstance().isActityAltar();
}
bool prisonersHeld() {
    return PrisonLogic::getInstance().checkPrison();
}
bool investing() {
    return TreasuryData::getInstance().getCurentTreasuryData() != nullptr;
}
bool ralliesLed() {
    return WarRoomLogic::getInstance().hasOwnerRallyBo();
}
// Only the own city's reinforcements count: the store may hold a defended ally's.
bool reinforcementsStationed() {
    // Both conditions are needed: the store must belong to the own city and hold at least one
    // march.
    const MarchEmbassyData& store = MarchEmbassyData::getInstance();
    const uint32_t own = CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
    return store.holdsCity(own) && !store.getArmyMarchList().empty();
}

// Order matters for a type with several rows: a single barracks that is training reports
// "city.error2", and "city.error3" only once no training runs.
constexpr DestroyCheck TABLE[] = {
    {B::STUDY_SCHOOL, K::Refuse, "city.error1", researching},
    {B::BARRACKS, K::Refuse, "city.error2", training},
    {B::BARRACKS, K::Refuse, "city.error3", onlyBarracks},
    {B::FORGE, K::Refuse, "city.error6", forging},
    {B::WATCHTOWER, K::Confirm, "city.error7", always},
    {B::HOSPITAL, K::Refuse, "city.error4", woundedWaiting},
    {B::MARCKET, K::Confirm, "city.error8", always},
    {B::ALTAR, K::Confirm, "city.error9", altarActive},
    {B::PRISON, K::Refuse, "city.error11", prisonersHeld},
    {B::TREASURY, K::Refuse, "city.error12", investing},
    {B::WAR_HOUSE, K::Refuse, "city.error10", ralliesLed},
    {B::EMBASSY, K::Refuse, "city.error5", reinforcementsStationed},
};

}  // namespace

std::span<const DestroyCheck> DestroyCheck::table() {
    return TABLE;
}

// The type is compared first, so the conditions of other types are not run. The pointer leads into
// the constant table and stays valid.
const DestroyCheck* DestroyCheck::of(uint32_t type) {
    for (const DestroyCheck& check : TABLE)
        if (check.type == type && check.applies()) return &check;
    return nullptr;
}

}  // namespace game
