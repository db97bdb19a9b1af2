/*
 * Looks up cities and map tiles by linear scan and applies the resource amounts the server sends.
 * `setResource` finds the code in a small table: a match overwrites the player's amount and
 * restarts its prediction, while loyalty takes its own path with a gain toast. The resource views
 * are told last, so they read the new values.
 */
#include "game/data/CityData.h"

#include "game/data/MoneyType.h"
#include "game/data/ResourceRecoverManager.h"
#include "game/data/UserAttrInfoType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IResource.h"
#include "game/interfaces/ToastHooks.h"

namespace game {

// The pointer goes into `cityDataCopy` itself, so it must not be kept across a change of that
// list.
const CityDataCopyVo* CityData::getCityDataCopyForId(uint32_t cityId) {
    for (const auto& city : cityDataCopy)
        if (city.cityId == cityId) return &city;
    return nullptr;
}

uint32_t CityData::getCityMapItemType(uint32_t id) {
    if (!cityMapConfig) return 0;
    for (const auto& tile : cityMapConfig->tileData)
        if (tile.id == id) return tile.type;
    return 0;
}

namespace {

// A predicted amount: its field, the attributes of its income per hour and
// of its capacity (0: no cap).
struct Predicted {
    uint32_t code;
    const char* field;
    uint32_t income, capacity;
};

// Each field name must be one `amountByName` resolves, since `setResource` writes straight through
// the result.
constexpr Predicted PREDICTED[] = {
    {MoneyType::USER_MONEY_TYPE_CASH, "cash", UserAttrInfoType::VAS_INCOME, 0},
    {MoneyType::USER_MONEY_TYPE_COINS, "coins", UserAttrInfoType::MONEY_INCOME,
     UserAttrInfoType::MONEY_CAPACITY},
    {MoneyType::USER_MONEY_TYPE_FOOD, "food", UserAttrInfoType::FOOD_INCOME, UserAttrInfoType::FOOD_CAPACITY},
    {MoneyType::USER_MONEY_TYPE_STONE, "stone", UserAttrInfoType::STONE_INCOME,
     UserAttrInfoType::STONE_CAPACITY},
    {MoneyType::USER_MONEY_TYPE_WOOD, "wood", UserAttrInfoType::WOOD_INCOME, UserAttrInfoType::WOOD_CAPACITY},
    {MoneyType::USER_MONEY_TYPE_MINE, "mineral", UserAttrInfoType::MINE_INCOME,
     UserAttrInfoType::MINE_CAPACITY},
};

// Null means the amount is not predicted; `setResource` then tries loyalty.
const Predicted* predictedOf(uint32_t type) {
    for (const auto& p : PREDICTED)
        if (p.code == type) return &p;
    return nullptr;
}

// A first value of 500 is stored silently, a following 620 toasts a gain of 120, and a later 600
// is stored without a toast.
void setLoyalty(PlayerVo& player, uint32_t value) {
    // The first value of a login only sets the baseline.
    if (value > player.allianceLoyalty && player.firstLoyalBo) {
        const int64_t gain = int64_t{value} - player.allianceLoyalty;
        ToastHooks::hintIcons(
            {{MoneyType::getTypeIcon(MoneyType::USER_MONEY_TYPE_LOYALTY), gain, std::nullopt}});
    }
    player.firstLoyalBo = true;
    player.allianceLoyalty = value;
}

}  // namespace

void CityData::setResource(uint32_t type, uint32_t value, uint32_t time) {
    if (player) {
        if (const Predicted* p = predictedOf(type)) {
            *player->amountByName(p->field) = value;
            // The prediction starts again from the server's value at the server's time.
            ResourceRecoverManager::getInstance().setRVO(time, p->field, p->income, p->capacity);
        } else if (type == MoneyType::USER_MONEY_TYPE_LOYALTY) {
            setLoyalty(*player, value);
        }
    }
    // Sent even when there is no player or the code matched nothing.
    InterFaceManager::getInstance().update(&IResource::updateResource);
}

void CityData::resetForTests() {
    player.reset();
    cityDataCopy.clear();
    cityDataFull.reset();
    cityMapConfig.reset();
    currentIndex = 0;
    holyLandState = UInt64();
}

}  // namespace game
