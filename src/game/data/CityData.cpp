#include "game/data/CityData.h"

#include "game/data/MoneyType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IResource.h"
#include "game/module/hint/HintView.h"

namespace game {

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

// The field of the player record that holds a predicted amount, or null.
uint32_t* amountOf(PlayerVo& player, uint32_t type) {
    switch (type) {
        case MoneyType::USER_MONEY_TYPE_CASH:
            return &player.cash;
        case MoneyType::USER_MONEY_TYPE_COINS:
            return &player.coins;
        case MoneyType::USER_MONEY_TYPE_FOOD:
            return &player.food;
        case MoneyType::USER_MONEY_TYPE_STONE:
            return &player.stone;
        case MoneyType::USER_MONEY_TYPE_WOOD:
            return &player.wood;
        case MoneyType::USER_MONEY_TYPE_MINE:
            return &player.mineral;
        default:
            return nullptr;
    }
}

void setLoyalty(PlayerVo& player, uint32_t value) {
    // The first value of a login only sets the baseline.
    if (value > player.allianceLoyalty && player.firstLoyalBo) {
        const int64_t gain = int64_t{value} - player.allianceLoyalty;
        HintView::hint("", {HintView::HintIcon{MoneyType::getTypeIcon(MoneyType::USER_MONEY_TYPE_LOYALTY),
                                               gain, std::nullopt}});
    }
    player.firstLoyalBo = true;
    player.allianceLoyalty = value;
}

}  // namespace

void CityData::setResource(uint32_t type, uint32_t value, uint32_t /*time*/) {
    // The one-second prediction restarts from these values once the shell
    // that owns it exists; here the amounts are stored.
    if (player) {
        if (uint32_t* amount = amountOf(*player, type))
            *amount = value;
        else if (type == MoneyType::USER_MONEY_TYPE_LOYALTY)
            setLoyalty(*player, value);
    }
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
