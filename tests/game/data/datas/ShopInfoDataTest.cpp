// The shop store: offers by goods index in three shops, prices that rise with
// purchases, the listings and the item picker that mixes offers and bag stacks.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"

namespace {

using game::GoodsVo;
using game::ShopInfoData;
using Indexes = std::vector<std::string>;

// A bag stack of that id and item type.
game::ItemVo stack(uint32_t id, uint32_t type) {
    game::ItemVo vo;
    // The id goes into the low word with a high word of 0, so the bag key of stack 11 reads "11",
    // the form in which the item picker returns it.
    vo.id = game::UInt64(id, 0);
    vo.itemType = type;
    return vo;
}

// The index is made from the same values as the fields, so the two cannot disagree: shop 1001,
// item 700052 and an amount of 10 give "1001&700052&0&0&10".
GoodsVo offer(uint32_t shopType, uint32_t itemType, uint32_t buyAmount = 1, uint32_t data1 = 0,
              uint32_t data2 = 0) {
    GoodsVo vo;
    vo.sShopType = shopType;
    vo.nItemType = itemType;
    vo.sBuyAmount = buyAmount;
    vo.nItemData1 = data1;
    vo.nItemData2 = data2;
    vo.index = GoodsVo::makeIndex(shopType, itemType, data1, data2, buyAmount);
    return vo;
}

class ShopInfoDataTest : public storetest::StoreTest {
protected:
    // Records the purchases under a mark id. An offer finds them through its nMaskID, so both must
    // use the same number, 42 in the price test.
    void marks(uint32_t id, uint32_t purchases) {
        game::MarkInfoItemVo mark;
        mark.idMask = id;
        mark.i64MaskData = game::UInt64(purchases, 7);  // the high word does not count
        game::MarkInfoLogic::getStance().AddListMarkItem(mark);
    }
    ShopInfoData& shops = ShopInfoData::getInstance();
};

// The server reckons a rising price in binary floating point; the client shows and checks the same.
TEST_F(ShopInfoDataTest, PriceRisesWithPurchasesAsTheServerReckonsItUpToTheCap) {
    struct Case {
        uint32_t formula, base, purchases, rise, cap, price;
        bool marked;
    };
    // The rise counts in ten-thousandths per purchase: 3 purchases at 500 give a factor of 1.15.
    // The product is cut to a whole number and then held to the cap, so 100 gives 114, and 110
    // under a cap of 110. The row of very large numbers must end at its cap instead of wrapping
    // round. Formulas 0 and 2 use neither rise nor cap.
    const Case cases[] = {
        {1, 100, 3, 500, 1000, 114, true},  // 100 x 1.15 lies just below 115: the fraction goes
        {1, 100, 1, 1500, 1000, 114, true},
        {1, 200, 3, 500, 1000, 229, true},
        {1, 1000, 3, 500, 5000, 1150, true},  // here the product is 1150 itself
        {1, 1000, 1, 700, 5000, 1070, true},
        {1, 999, 1, 1, 5000, 999, true},  // 999.0999 cut to 999
        {1, 100, 3, 500, 110, 110, true},
        {1, 100, 0, 500, 1000, 100, false},
        {1, 100, 0, 500, 60, 60, false},
        {1, 100, 0, 500, 0, 0, false},  // a formula-1 offer without cap costs 0
        {1, 4000000000u, 4000000000u, 4000000000u, 4294967295u, 4294967295u, true},
        {0, 100, 3, 500, 110, 100, true},
        {2, 100, 3, 500, 0, 100, true},
    };
    for (const auto& c : cases) {
        // Marks would otherwise stay from one case to the next, and the cases without a mark would
        // be priced with the purchases of an earlier one.
        game::MarkInfoLogic::resetForTests();
        if (c.marked) marks(42, c.purchases);
        GoodsVo vo = offer(1001, 700001);
        vo.nFormulaType = c.formula;
        vo.setPrice(c.base);
        vo.nParam1 = c.rise;
        vo.nMaxPrice = c.cap;
        vo.nMaskID = 42;
        EXPECT_EQ(vo.nPrice(), c.price) << c.formula << " " << c.base << " " << c.purchases;
        // The price is worked out on reading, and the base must stay what was set; if the rise
        // were written back, it would be added again at the next reading.
        EXPECT_EQ(vo.basePrice(), c.base);
    }
}

TEST_F(ShopInfoDataTest, OffersByIndexAndData) {
    // The first two offers differ in amount alone and still count as two, because the amount is
    // part of the index.
    shops.addGoodsVos({offer(1001, 700052), offer(1001, 700052, 10), offer(1003, 700052)});
    EXPECT_EQ(shops.getGoodsVoByData(1001, 700052)->index, "1001&700052&0&0&1");
    EXPECT_EQ(shops.getGoodsVoByData(1001, 700052, 0, 0, 10)->sBuyAmount, 10u);
    EXPECT_EQ(shops.getGoodsVoByData(1002, 700052), nullptr);
    // None of these names a stored offer: too few parts, an empty string, a shop that does not
    // exist, a part that is no number, an amount not on sale, and "-1", which getIndexByGoodsVo
    // returns when it finds nothing.
    for (const char* index : {"700052", "", "1004&700052&0&0&1", "x&1", "1001&700052&0&0&2", "-1"})
        EXPECT_EQ(shops.getGoodsVoByIndex(index), nullptr) << index;

    // An offer counts as equal whatever its price and stock.
    GoodsVo same = offer(1001, 700052, 10);
    same.setPrice(5);
    same.nLeftAmount = 3;
    EXPECT_TRUE(shops.isGoodsInShop(same));
    EXPECT_EQ(shops.getIndexByGoodsVo(same), "1001&700052&0&0&10");
    EXPECT_FALSE(shops.isGoodsInShop(offer(1002, 700052, 10)));
    EXPECT_EQ(shops.getIndexByGoodsVo(offer(1001, 700053)), "-1");

    // The stored offer is the store's own: stock written into it stays.
    shops.getGoodsVoByData(1003, 700052)->nLeftAmount = 4;
    EXPECT_EQ(shops.getGoodsVoByIndex("1003&700052&0&0&1")->nLeftAmount, 4u);

    // It has the index of an offer already held, so it replaces that one, and shop 1001 still
    // counts two.
    GoodsVo replaced = offer(1001, 700052);
    replaced.setPrice(77);
    shops.addGoodsVo(replaced);
    EXPECT_EQ(shops.getGoodsVoByData(1001, 700052)->basePrice(), 77u);
    EXPECT_EQ(shops.getIndexsByShopType(1001).size(), 2u);

    // Removal goes by what identifies an offer, so the changed price and stock of "same" do not
    // matter, and an offer the shop does not hold is passed over.
    shops.removeGoodsVos({same, offer(1001, 700099)});
    EXPECT_EQ(shops.getIndexsByShopType(1001), Indexes{"1001&700052&0&0&1"});

    shops.addGoodsVo(offer(1005, 1));  // no such shop
    EXPECT_TRUE(shops.getIndexsByShopType(1005).empty());
}

TEST_F(ShopInfoDataTest, ListingsByStockAndSubTypeInOfferOrder) {
    auto withStock = [](GoodsVo vo, uint32_t left) {
        vo.nLeftAmount = left;
        return vo;
    };
    // The offers go in unsorted to show that the listings put them in order themselves: item type
    // 300001 comes before 300002, and data 0 before 1 before 2.
    shops.addGoodsVos({withStock(offer(1003, 300002), GoodsVo::UNLIMITED),
                       withStock(offer(1003, 300001, 5), 3), withStock(offer(1003, 300001, 1, 2), 0),
                       withStock(offer(1003, 300001, 1, 1), GoodsVo::UNLIMITED),
                       withStock(offer(1003, 300001), 8)});
    // Without a second argument this lists the offers of unlimited stock, with 1 those of limited
    // stock. The offer with 0 left is sold out and appears in neither.
    EXPECT_EQ(shops.getIndexsByShopTypeByAmount(1003), (Indexes{"1003&300001&1&0&1", "1003&300002&0&0&1"}));
    EXPECT_EQ(shops.getIndexsByShopTypeByAmount(1003, 1),
              (Indexes{"1003&300001&0&0&1", "1003&300001&0&0&5"}));
    EXPECT_TRUE(shops.getIndexsByShopTypeByAmount(1001).empty());

    auto row = itemRow(300001);
    // Only item 300001 gets subtype 4, so 300002 drops out. The amount defaults to 1, a third
    // argument asks for another, and the sold-out offer is listed here all the same.
    row.subType = 4;
    addItem(row);
    EXPECT_EQ(shops.getIndexsByShopTypeAndSubType(1003, 4),
              (Indexes{"1003&300001&0&0&1", "1003&300001&1&0&1", "1003&300001&2&0&1"}));
    EXPECT_EQ(shops.getIndexsByShopTypeAndSubType(1003, 4, 5), Indexes{"1003&300001&0&0&5"});
    EXPECT_EQ(shops.getGoodsVosByShopType(1003).size(), 5u);
}

TEST_F(ShopInfoDataTest, ItemPickerMixesOffersAndStacksTheShopDoesNotSellSingly) {
    for (uint32_t type : {400001u, 400002u, 400003u}) addItem(itemRow(type, 40, 2500));
    addItem(itemRow(400009, 41, 2500));
    shops.addGoodsVos(
        {offer(1001, 400001), offer(1001, 400002, 10), offer(1001, 400009), offer(1003, 400003)});
    auto& bag = game::ItemInfoData::getInstance();
    // Shop 1001 sells 400001 singly, so stack 12 is left out. It sells 400002 only by ten, so
    // stack 13 joins that offer. 400003 is on sale only in shop 1003, which does not count here,
    // so stack 11 appears. Stack 14 has no item row.
    bag.addItemVos({stack(11, 400003), stack(12, 400001), stack(13, 400002), stack(14, 500000)});
    EXPECT_EQ(shops.getIndexs(40, 2500), (Indexes{"1001&400001&0&0&1", "13", "1001&400002&0&0&10", "11"}));
    // The third argument puts "-1" in front of the entries, the same string that means "not found"
    // elsewhere.
    EXPECT_EQ(shops.getIndexs(40, 2500, true).front(), "-1");
    EXPECT_EQ(shops.getIndexs(40, 2600), Indexes{});
    EXPECT_EQ(shops.getGoodsVoByIndex("13"), nullptr) << "a stack key is no goods index";
}

// Entries of the same kind, data and count keep the bag's order, whichever
// the stacks' keys would sort by.
TEST_F(ShopInfoDataTest, ItemPickerKeepsStacksOfOneKindInTheBagsOrder) {
    addItem(itemRow(400001, 40, 2500));
    addItem(itemRow(400002, 40, 2500));
    auto& bag = game::ItemInfoData::getInstance();
    // Sorting by key would give 9, 15, 20 and then 4, 31. The expected 9, 20, 15 and 31, 4 show
    // that stacks are grouped by item type and otherwise left as the bag has them.
    bag.addItemVos(
        {stack(31, 400002), stack(9, 400001), stack(20, 400001), stack(4, 400002), stack(15, 400001)});
    EXPECT_EQ(shops.getIndexs(40, 2500), (Indexes{"9", "20", "15", "31", "4"}));
}

TEST_F(ShopInfoDataTest, ClearingOneShopAndLogout) {
    shops.addGoodsVos({offer(1001, 1), offer(1002, 1), offer(1003, 1)});
    shops.clear(1002);
    // There is no shop 1009, so this must do nothing, least of all to the other shops.
    shops.clear(1009);
    EXPECT_EQ(shops.getIndexsByShopType(1001).size(), 1u);
    EXPECT_TRUE(shops.getIndexsByShopType(1002).empty());
    EXPECT_EQ(shops.getIndexsByShopType(1003).size(), 1u);
    storetest::logout();
    for (uint32_t type : {1001u, 1002u, 1003u}) EXPECT_TRUE(shops.getIndexsByShopType(type).empty()) << type;
    shops.addGoodsVo(offer(1002, 1));
    EXPECT_EQ(shops.getIndexsByShopType(1002).size(), 1u) << "the three shops are still there";
}

}  // namespace
