/*
 * Keeps each shop's offers in a map keyed by index text, and answers lookups, ordered lists and
 * the item picker from those maps. The constructor and dispose create the shops with their limits,
 * and addGoodsVo accepts offers only for a shop that exists. Readers reach a shop through shop(),
 * which gives null for an unknown type, so their answer is then empty. Adding, removing and
 * clearing raise the revision that views compare.
 */
#include "game/data/datas/ShopInfoData.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <unordered_set>

#include "game/data/datas/ItemInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/ShopType.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// An entry of the item picker.
struct PickEntry {
    uint32_t itemType, data1, data2, count;
    std::string name;  // goods index or stack key
};

// The tuple holds references into the offer, so it may be used only while that offer lives.
auto orderKey(const GoodsVo& vo) {
    return std::tie(vo.nItemType, vo.nItemData1, vo.nItemData2, vo.sBuyAmount);
}

// An item type without a table row matches nothing.
bool rowMatches(uint32_t itemType, uint32_t sort, uint32_t effecttype) {
    auto row = ItemCfgLogic::getItemCfgVoByVimmoId(itemType);
    return row && row->sort == sort && row->effecttype == effecttype;
}

}  // namespace

ShopInfoData::ShopInfoData() {
    // Creates the empty shops; without them addGoodsVo would drop every offer.
    dispose();
}

void ShopInfoData::addGoodsVo(const GoodsVo& vo) {
    auto it = _goodsDics.find(vo.sShopType);
    if (it == _goodsDics.end()) {
        rt::traceErrorFoldedf("shop offer {} of unknown shop {} dropped", vo.index, vo.sShopType);
        return;
    }
    ++_revision;
    // dispose gives each shop a limit under the same type, so at() finds one for any shop found
    // above. A copy is filed, so the caller's offer stays separate.
    _limits.at(vo.sShopType).file(it->second, vo.index, std::make_shared<GoodsVo>(vo));
}

void ShopInfoData::addGoodsVos(const std::vector<GoodsVo>& vos) {
    for (const auto& vo : vos) addGoodsVo(vo);
}

void ShopInfoData::removeGoodsVo(const GoodsVo& vo) {
    const std::string index = getIndexByGoodsVo(vo);
    auto it = _goodsDics.find(vo.sShopType);
    // The offer is found by its fields, not by its own index text, and the revision rises only
    // when something was erased.
    if (index != "-1" && it != _goodsDics.end() && it->second.erase(index) != 0) ++_revision;
}

void ShopInfoData::removeGoodsVos(const std::vector<GoodsVo>& vos) {
    for (const auto& vo : vos) removeGoodsVo(vo);
}

bool ShopInfoData::isEqualGoods(const GoodsVo& a, const GoodsVo& b) {
    return a.nItemType == b.nItemType && a.sShopType == b.sShopType && a.nItemData1 == b.nItemData1 &&
           a.nItemData2 == b.nItemData2 && a.sBuyAmount == b.sBuyAmount;
}

std::string ShopInfoData::getIndexByGoodsVo(const GoodsVo& vo) const {
    if (const Shop* goods = shop(vo.sShopType))
        for (const auto& [index, stored] : *goods)
            if (isEqualGoods(*stored, vo)) return index;
    return "-1";
}

std::shared_ptr<GoodsVo> ShopInfoData::getGoodsVoByIndex(const std::string& index) const {
    const size_t amp = index.find('&');
    if (amp == std::string::npos) return nullptr;
    uint32_t shopType = 0;
    const char* first = index.data();
    // The whole text before the first "&" must be a number: "1&..." asks shop 1, while "1x&..."
    // stops early at the x and gives null. Text that starts with "&" fails as well.
    auto [end, ec] = std::from_chars(first, first + amp, shopType);
    if (ec != std::errc() || end != first + amp) return nullptr;
    const Shop* goods = shop(shopType);
    if (!goods) return nullptr;
    auto it = goods->find(index);
    return it == goods->end() ? nullptr : it->second;
}

std::shared_ptr<GoodsVo> ShopInfoData::getGoodsVoByData(uint32_t shopType, uint32_t itemType, uint32_t data1,
                                                        uint32_t data2, uint32_t buyAmount) const {
    return getGoodsVoByIndex(GoodsVo::makeIndex(shopType, itemType, data1, data2, buyAmount));
}

// The order is that of the map's text keys, where "10" comes before "9"; sortedIndexes compares
// the fields as numbers instead.
ShopInfoData::Indexes ShopInfoData::getIndexsByShopType(uint32_t shopType) const {
    Indexes indexes;
    if (const Shop* goods = shop(shopType))
        for (const auto& [index, vo] : *goods) indexes.push_back(index);
    return indexes;
}

std::vector<std::shared_ptr<GoodsVo>> ShopInfoData::getGoodsVosByShopType(uint32_t shopType) const {
    std::vector<std::shared_ptr<GoodsVo>> offers;
    if (const Shop* goods = shop(shopType))
        for (const auto& [index, vo] : *goods) offers.push_back(vo);
    return offers;
}

template <typename Keep>
ShopInfoData::Indexes ShopInfoData::sortedIndexes(uint32_t shopType, Keep keep) const {
    std::vector<std::pair<std::string, std::shared_ptr<GoodsVo>>> kept;
    if (const Shop* goods = shop(shopType))
        for (const auto& [index, vo] : *goods)
            if (keep(*vo)) kept.emplace_back(index, vo);
    // Offers equal in all four fields keep the map's order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return orderKey(*a.second) < orderKey(*b.second); });
    Indexes indexes;
    for (const auto& entry : kept) indexes.push_back(entry.first);
    return indexes;
}

ShopInfoData::Indexes ShopInfoData::getIndexsByShopTypeByAmount(uint32_t shopType, uint32_t type) const {
    return sortedIndexes(shopType, [type](const GoodsVo& vo) {
        if (type == 0) return vo.nLeftAmount == GoodsVo::UNLIMITED;
        // An offer with 0 left is sold out and is skipped here along with the unlimited ones.
        return vo.nLeftAmount != GoodsVo::UNLIMITED && vo.nLeftAmount != 0;
    });
}

ShopInfoData::Indexes ShopInfoData::getIndexsByShopTypeAndSubType(uint32_t shopType, uint32_t subType,
                                                                  uint32_t buyAmount) const {
    return sortedIndexes(shopType, [&](const GoodsVo& vo) {
        // Testing the pack size first spares the row lookup for other offers. An offer without an
        // item row is left out.
        if (vo.sBuyAmount != buyAmount) return false;
        auto row = vo.staticVo();
        return row && row->subType == subType;
    });
}

// Gathers matching gold offers first, then the bag stacks they do not cover, and sorts both
// together by numbers before handing out the names.
ShopInfoData::Indexes ShopInfoData::getIndexs(uint32_t itemSort, uint32_t effecttype, bool hasFree) const {
    std::vector<PickEntry> entries;
    // The bag's stacks are matched against the offers by key: a hash set, not a scan per stack.
    std::unordered_set<std::string> offered;
    if (const Shop* gold = shop(ShopType::SHOP_ENUM_VAS)) {
        for (const auto& [index, vo] : *gold) {
            if (!rowMatches(vo->nItemType, itemSort, effecttype)) continue;
            entries.push_back({vo->nItemType, vo->nItemData1, vo->nItemData2, vo->sBuyAmount, index});
            offered.insert(index);
        }
    }
    const auto& bag = ItemInfoData::getInstance();
    for (const auto& key : bag.ids()) {
        auto stack = bag.getItemVoById(key);
        if (!stack || !rowMatches(stack->itemType, itemSort, effecttype)) continue;
        // Puts the gold shop's type before the stack's own index, to compare it with the offers'
        // keys. An item sold only in larger packs does not hide the stack.
        const std::string singleOffer = std::to_string(ShopType::SHOP_ENUM_VAS) + "&" + stack->index();
        if (offered.count(singleOffer)) continue;
        entries.push_back({stack->itemType, stack->nData1, stack->nData2, 1, key});
    }
    // Sorted as small keys (the four numbers in two words, then the place,
    // which keeps ties in their order), not as the entries with their names.
    struct Key {
        uint64_t high, low;
        uint32_t at;
        bool operator<(const Key& other) const {
            return std::tie(high, low, at) < std::tie(other.high, other.low, other.at);
        }
    };
    std::vector<Key> order;
    order.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const PickEntry& e = entries[i];
        // Each word packs two 32-bit numbers, the more important one in the upper half: item type
        // 2 with data1 3 gives 2 * 4294967296 + 3 = 8589934595. Comparing the words thus compares
        // item type, data1, data2 and count in turn. Widening must come before the shift, since
        // shifting a 32-bit value by 32 is undefined.
        order.push_back(
            {uint64_t{e.itemType} << 32 | e.data1, uint64_t{e.data2} << 32 | e.count, uint32_t(i)});
    }
    std::sort(order.begin(), order.end());
    Indexes result;
    result.reserve(order.size() + 1);
    if (hasFree) result.push_back("-1");
    // Each place occurs once in the order, so its name can be moved out; the entries are not read
    // afterwards.
    for (const Key& key : order) result.push_back(std::move(entries[key.at].name));
    return result;
}

void ShopInfoData::clear(uint32_t shopType) {
    auto it = _goodsDics.find(shopType);
    if (it != _goodsDics.end()) it->second.clear();
    // The revision rises even when the shop was already empty or is unknown.
    ++_revision;
}

void ShopInfoData::dispose() {
    // The revision is raised and not set back to 0, so a number a view noted earlier does not come
    // round again.
    ++_revision;
    _goodsDics.clear();
    for (uint32_t type : {ShopType::SHOP_ENUM_VAS, ShopType::SHOP_ENUM_HONOR, ShopType::SHOP_ENUM_LOYALTY}) {
        // Indexing creates the empty shop. try_emplace keeps a limit left from an earlier dispose,
        // as only the offers were cleared.
        _goodsDics[type];
        _limits.try_emplace(type, "shop " + std::to_string(type), MAX_OFFERS);
    }
}

const ShopInfoData::Shop* ShopInfoData::shop(uint32_t shopType) const {
    auto it = _goodsDics.find(shopType);
    return it == _goodsDics.end() ? nullptr : &it->second;
}

}  // namespace game
