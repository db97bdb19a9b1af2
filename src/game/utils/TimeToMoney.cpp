#include "game/utils/TimeToMoney.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/display/JAlert.h"
#include "game/data/CityData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/ItemSortType.h"
#include "game/data/type/ShopType.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/app/Log.h"

namespace game {
namespace {

struct Offer {
    uint64_t size;  // seconds removed, amount given or items per purchase
    uint64_t price;
};

// The gold-shop offers whose item row passes `keep`, by size, smallest
// first; of equal sizes the cheaper comes first.
template <typename Keep, typename Size>
std::vector<Offer> goldOffers(Keep keep, Size size) {
    std::vector<Offer> offers;
    for (const auto& goods : ShopInfoData::getInstance().getGoodsVosByShopType(ShopType::SHOP_ENUM_VAS)) {
        auto row = goods ? goods->staticVo() : nullptr;
        if (row && keep(*row)) offers.push_back({size(*goods), goods->nPrice()});
    }
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) {
        return a.size != b.size ? a.size < b.size : a.price < b.price;
    });
    return offers;
}

// The first offer as large as `need`; else the largest bought as often as
// needed; none without offers. An offer that covers nothing cannot be
// repeated to cover a need.
std::optional<uint64_t> cover(const std::vector<Offer>& offers, uint64_t need) {
    if (offers.empty()) return std::nullopt;
    for (const Offer& offer : offers)
        if (offer.size >= need) return offer.price;
    const Offer& largest = offers.back();
    if (largest.size == 0) return std::nullopt;
    return (need + largest.size - 1) / largest.size * largest.price;
}

uint64_t itemData1(const GoodsVo& goods) {
    return goods.nItemData1;
}

}  // namespace

std::optional<uint64_t> TimeToMoney::calculateTimeToCost(uint32_t time) {
    if (time == 0) return 0;
    auto offers = goldOffers(
        [](const ItemCfgVo& row) { return row.sort == ItemSortType::SPEED_QEUEUE_SECOND; }, itemData1);
    return cover(offers, time);
}

std::optional<uint64_t> TimeToMoney::calculateNeedToCost(uint32_t reType, uint32_t numb) {
    auto offers = goldOffers(
        [reType](const ItemCfgVo& row) {
            return row.sort == ItemSortType::RESOURCE_ADD_MONEY && row.effecttype == reType;
        },
        itemData1);
    return cover(offers, numb);
}

std::optional<uint64_t> TimeToMoney::calculateNeedItemToCost(uint32_t buildType, uint32_t numb, bool spe) {
    auto offers = goldOffers(
        [buildType](const ItemCfgVo& row) {
            return row.sort == ItemSortType::BUILD_BUILDING && row.id == buildType;
        },
        [](const GoodsVo& goods) { return uint64_t{goods.sBuyAmount}; });
    if (offers.empty()) {
        if (!spe)
            rt::traceWarnf("no gold price is configured for the speed-ups of building type {}", buildType);
        return std::nullopt;
    }
    if (spe) return offers.front().price * numb;
    for (const Offer& offer : offers)
        if (offer.size >= numb) return offer.price;
    return offers.back().price;
}

bool TimeToMoney::cheakNowCashNotEnough(uint64_t value, bool isTips) {
    if (value == 0) return false;
    const auto& player = CityData::player;
    const bool notEnough = value > (player ? player->cash : 0u);
    if (notEnough && isTips)
        engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word("tempWord347"),
                             engine::JAlert::OK);
    return notEnough;
}

std::optional<uint64_t> TimeToMoney::plus(const std::optional<uint64_t>& a,
                                          const std::optional<uint64_t>& b) {
    if (!a || !b) return std::nullopt;
    return *a + *b;
}

bool TimeToMoney::refuseWithoutPrice(const std::optional<uint64_t>& price, const char* textKey) {
    if (price) return false;
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), TypeTexts::word(textKey), engine::JAlert::OK);
    return true;
}

bool TimeToMoney::cannotPay(const std::optional<uint64_t>& price, const char* textKey) {
    return refuseWithoutPrice(price, textKey) || cheakNowCashNotEnough(*price);
}

}  // namespace game
