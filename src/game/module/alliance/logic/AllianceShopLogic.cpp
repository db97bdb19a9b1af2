/*
 * Picks the goods of both alliance shops from the shop store, reads the player's balances and
 * guards the purchase. A purchase passes the cool-down, then the check of funds, and only then is
 * sent. Balances and rank read 0 while there is no player.
 */
#include "game/module/alliance/logic/AllianceShopLogic.h"

#include <algorithm>

#include "engine/display/JAlert.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/core/CoolDownLogic.h"
#include "game/data/CityData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/CoolDownType.h"
#include "game/data/vo/GoodsVo.h"
#include "game/data/vo/PlayerVo.h"
#include "game/net/shop/ShopNetLogic.h"

namespace game {

std::vector<std::string> AllianceShopLogic::loyaltyGoods(Section section) {
    return ShopInfoData::getInstance().getIndexsByShopTypeByAmount(LOYALTY_SHOP,
                                                                   section == Section::GENERAL ? 0 : 1);
}

std::vector<std::string> AllianceShopLogic::honorGoods(uint32_t subType) {
    return ShopInfoData::getInstance().getIndexsByShopTypeAndSubType(HONOR_SHOP, subType, 1);
}

// The check for 0 also keeps the division valid. With 250 held, a price of 100 and 5 left, the
// result is 2; with 1 left it is 1.
uint32_t AllianceShopLogic::buyMaximum(uint32_t held, uint32_t price, uint32_t left) {
    if (price == 0) return 0;
    return std::min(left, held / price);
}

AllianceShopLogic::BuyOutcome AllianceShopLogic::buy(const GoodsVo& goods, uint32_t count, uint64_t held,
                                                     Cover cover, const std::string& poorTitle,
                                                     const std::string& poorText) {
    if (CoolDownLogic::getInstance().doing(CoolDownType::ITEM_BUY)) return BuyOutcome::IGNORED;
    // Multiplied in 64 bits: 50000 units at 100000 need 5000000000, which 32 bits cannot hold.
    const uint64_t needed = uint64_t{goods.nPrice()} * (cover == Cover::WHOLE_PURCHASE ? count : 1);
    if (needed > held) {
        engine::JAlert::show(poorTitle, poorText, engine::JAlert::OK);
        return BuyOutcome::TOO_POOR;
    }
    ShopNetLogic::buyGoods(goods.sShopType, goods.nItemType, goods.nItemData1, goods.nItemData2,
                           goods.sBuyAmount, count, 0);
    // Locked only after sending, so a purchase refused for lack of funds leaves the buttons
    // usable.
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::BUY);
    return BuyOutcome::SENT;
}

uint32_t AllianceShopLogic::loyalty() {
    return CityData::player ? CityData::player->allianceLoyalty : 0;
}

// The total is signed; without the floor of 0, a total of -1 would become 4294967295.
uint32_t AllianceShopLogic::honor() {
    return CityData::player ? static_cast<uint32_t>(std::max(0, CityData::player->allianceTotalHonor)) : 0;
}

int32_t AllianceShopLogic::rank() {
    return CityData::player ? CityData::player->sRank : 0;
}

}  // namespace game
