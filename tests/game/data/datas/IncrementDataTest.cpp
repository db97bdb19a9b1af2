// The active item buffs: one per item type, effect totals, the peace shield,
// the buff indicator's picture and the logout reset.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"

namespace {

using game::IncrementData;
using game::ItemAddEffectVo;

// Fills the buff store with small records and checks what it derives from them with the help of
// the item table. A buff carries only its item type and a value; which effect it has comes from
// the item row of that type, looked up when a query is made. Tests therefore add rows and buffs in
// either order and compare the answers before and after.
ItemAddEffectVo buff(uint32_t itemType, uint32_t value = 0) {
    ItemAddEffectVo vo;
    vo.nItemType = itemType;
    vo.nItemData1 = value;
    return vo;
}

class IncrementDataTest : public storetest::StoreTest {
protected:
    IncrementData& buffs = IncrementData::getInstance();
};

TEST_F(IncrementDataTest, OneRecordPerItemTypeTheLatestWins) {
    buffs.update(buff(510002, 1));
    buffs.update(buff(510002, 2));
    EXPECT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs.getTopEffect(510002)->nItemData1, 2u);
    // A type that is not held is ignored and leaves the other buff in place.
    buffs.remove(buff(510009));
    EXPECT_EQ(buffs.size(), 1u);
    buffs.remove(buff(510002));
    EXPECT_EQ(buffs.getTopEffect(510002), nullptr);
}

TEST_F(IncrementDataTest, EffectsComeFromTheItemRowsAndRowlessBuffsCountForNothing) {
    addItem(itemRow(1, 301, 2127));
    addItem(itemRow(2, 302, 2127));
    addItem(itemRow(3, 304, 2401));
    for (auto vo : {buff(1, 1000), buff(2, 500), buff(9, 700)}) buffs.update(vo);
    // Values are summed and divided by 100: (1000 + 500) / 100 = 15. Buff 9 has no row, so its 700
    // stays out; counted in, it would make 22.
    EXPECT_DOUBLE_EQ(buffs.getTotalEffevtValue(2127), 15);
    EXPECT_DOUBLE_EQ(buffs.getTotalEffevtValue(2128), 0);
    EXPECT_EQ(buffs.getOne(302, 2127)->nItemType, 2u);
    EXPECT_EQ(buffs.getOne(302, 2401), nullptr);
    EXPECT_FALSE(buffs.isInPeace());
    buffs.update(buff(3));
    EXPECT_TRUE(buffs.isInPeace());
}

TEST_F(IncrementDataTest, BuffIconPrefersTheTopBuffsInTheirOrder) {
    EXPECT_EQ(buffs.buffIcon(), "");
    addItem(itemRow(510003));
    buffs.update(buff(510003));
    buffs.update(buff(510001));
    EXPECT_EQ(buffs.buffIcon(), "item/510003.img") << "510001 has no item row";
    // Adding the row is enough for 510001 to win over 510003, though nothing in the buff store
    // changed. The picture must therefore be worked out on each query.
    addItem(itemRow(510001));
    EXPECT_EQ(buffs.buffIcon(), "item/510001.img");
    buffs.update(buff(999));
    addItem(itemRow(999));
    EXPECT_EQ(buffs.buffIcon(), "item/510001.img");
}

TEST_F(IncrementDataTest, LogoutEmptiesTheStore) {
    addItem(itemRow(3, 304, 2401));
    addItem(itemRow(510001));
    buffs.update(buff(3));
    buffs.update(buff(510001));
    storetest::logout();
    EXPECT_FALSE(buffs.isInPeace());
    EXPECT_EQ(buffs.buffIcon(), "");
    EXPECT_EQ(buffs.size(), 0u);
}

}  // namespace
