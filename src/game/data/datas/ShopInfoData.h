#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/StoreLimit.h"
#include "game/data/vo/GoodsVo.h"

namespace game {

// The offers of the gold, honour and loyalty shops, each shop keyed by goods
// index. Filled by the shop reply; it always holds exactly the three shops,
// each of at most `MAX_OFFERS` offers: new ones beyond are refused, one line a burst.
class ShopInfoData : public IDataDispose, public DataStore<ShopInfoData> {
public:
    using Indexes = std::vector<std::string>;

    // A shop's rows, as the server pages them.
    static constexpr size_t MAX_OFFERS = StoreLimit::PAGE;

    // Stores the offer in its shop under its index, replacing the offer there.
    // An offer of another shop type is not stored.
    void addGoodsVo(const GoodsVo& vo);
    void addGoodsVos(const std::vector<GoodsVo>& vos);
    // Deletes the stored offer equal to `vo` (same item, data, shop and pack size).
    void removeGoodsVo(const GoodsVo& vo);
    void removeGoodsVos(const std::vector<GoodsVo>& vos);

    // The same item, data values, shop and pack size; price and stock do not count.
    static bool isEqualGoods(const GoodsVo& vo1, const GoodsVo& vo2);
    bool isGoodsInShop(const GoodsVo& vo) const { return getIndexByGoodsVo(vo) != "-1"; }
    // The index of the first stored offer equal to `vo`; "-1" when none.
    std::string getIndexByGoodsVo(const GoodsVo& vo) const;
    // The offer under a goods index, found in the shop its first field names;
    // null for a text without "&", an unknown shop or an absent offer. The
    // offer is the store's own, so a reader may update its stock in place.
    std::shared_ptr<GoodsVo> getGoodsVoByIndex(const std::string& index) const;
    std::shared_ptr<GoodsVo> getGoodsVoByData(uint32_t shopType, uint32_t itemType, uint32_t data1 = 0,
                                              uint32_t data2 = 0, uint32_t buyAmount = 1) const;

    Indexes getIndexsByShopType(uint32_t shopType) const;
    std::vector<std::shared_ptr<GoodsVo>> getGoodsVosByShopType(uint32_t shopType) const;
    // Type 0: the offers with unlimited stock; any other type: the offers
    // with a limited stock left. In offer order.
    Indexes getIndexsByShopTypeByAmount(uint32_t shopType, uint32_t type = 0) const;
    // The offers of that pack size whose item row has that sub-type, in offer order.
    Indexes getIndexsByShopTypeAndSubType(uint32_t shopType, uint32_t subType, uint32_t buyAmount = 1) const;
    // The entries of an item picker for an item class and effect: gold-shop
    // offers and bag stacks (a stack only when the gold shop does not sell
    // the same item singly), sorted by item, data and count; "-1" first with
    // `hasFree`. Offers are named by goods index, stacks by their key.
    Indexes getIndexs(uint32_t itemSort, uint32_t effecttype, bool hasFree = false) const;

    // Empties one of the three shops.
    void clear(uint32_t shopType);
    void dispose();
    // Grows at every change of the offers, so that a view can tell whether
    // the goods it listed still hold.
    uint64_t revision() const { return _revision; }
    void dataDispose() override { dispose(); }

private:
    friend class DataStore<ShopInfoData>;
    ShopInfoData();

    using Shop = std::map<std::string, std::shared_ptr<GoodsVo>>;
    const Shop* shop(uint32_t shopType) const;
    // The offers of a shop passing `keep`, by item type, data1, data2 and pack size.
    template <typename Keep>
    Indexes sortedIndexes(uint32_t shopType, Keep keep) const;

    std::map<uint32_t, Shop> _goodsDics;
    std::map<uint32_t, StoreLimit> _limits;
    uint64_t _revision = 0;
};

}  // namespace game
