// The bag store: stacks by id in order of arrival, the gem and material side
// lists, the item queries and the two resets.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"

namespace {

using game::ItemInfoData;
using game::ItemVo;
using Keys = std::vector<std::string>;

// Puts stacks into the bag and checks that the main key list, the gem and material side lists and
// the queries agree after adding, replacing, removing and emptying. A stack is identified by its
// 64-bit id, written as a decimal string key, while its item type decides which side lists it
// joins. For gems a star row supplies the kind that picks the narrower list. Each change has to
// reach every list that holds the key, or a view would look up a stack that is gone.
ItemVo stack(uint32_t id, uint32_t itemType, uint32_t amount = 1, uint32_t data1 = 0, uint32_t data2 = 0) {
    ItemVo vo;
    vo.id = game::UInt64(id, 0);
    vo.itemType = itemType;
    vo.amount = amount;
    vo.nData1 = data1;
    vo.nData2 = data2;
    return vo;
}

class ItemInfoDataTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Gems of the four kinds and one of an unknown kind; 200005 has no star row.
        const std::pair<uint32_t, uint32_t> gems[] = {
            {200001, 0}, {200002, 1}, {200003, 2}, {200004, 3}, {200009, 7}};
        // Kinds 0, 1, 2 and 3 lead to the army, attack, resource and other lists in that order.
        // Kind 7 fits none of them, which lets a test check that such a gem still appears in the
        // general gem list.
        for (auto [type, kind] : gems) {
            game::ItemStarAttrCfgVo row;
            row.type = type;
            row.gemtype = kind;
            store->itemStarAttr.add(type, row);
        }
    }
    ItemInfoData& bag = ItemInfoData::getInstance();
};

// Stack 4 belongs to no side list. Stacks 5 (no star row) and 6 (unknown kind) are gems without a
// narrower list. The gem list runs by item type, 200001 to 200009, so stack 3 comes first although
// it arrived third.
TEST_F(ItemInfoDataTest, StacksAreFiledInTheirSideListsOnceAndReplacedInPlace) {
    bag.addItemVos({stack(1, 200003), stack(2, 710001), stack(3, 200001), stack(4, 300001), stack(5, 200005),
                    stack(6, 200009), stack(7, 200002), stack(8, 200004)});
    EXPECT_EQ(bag.ids(), (Keys{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(bag.gemList(), (Keys{"3", "7", "1", "8", "5", "6"})) << "sorted by item type";
    EXPECT_EQ(bag.armyGemList(), Keys{"3"});
    EXPECT_EQ(bag.attackGemList(), Keys{"7"});
    EXPECT_EQ(bag.resourceGemList(), Keys{"1"});
    EXPECT_EQ(bag.otherGemList(), Keys{"8"});
    EXPECT_EQ(bag.materialList(), Keys{"2"});

    // Adding a stored key again must update the amount without filing the key a second time in any
    // list.
    bag.addItemVo(stack(1, 200003, 9));
    EXPECT_EQ(bag.ids(), (Keys{"1", "2", "3", "4", "5", "6", "7", "8"})) << "a stored key keeps its place";
    EXPECT_EQ(bag.resourceGemList(), Keys{"1"});
    EXPECT_EQ(bag.gemList().size(), 6u);
    EXPECT_EQ(bag.getItemVoById("1")->amount, 9u);
}

TEST_F(ItemInfoDataTest, QueriesByTypeAndData) {
    bag.addItemVos({stack(1, 300001, 3, 5, 1), stack(2, 300001, 5, 5, 2), stack(3, 300002, 4, 6)});
    EXPECT_EQ(bag.getItemNumByType(300001), 8u);
    EXPECT_EQ(bag.getItemNumByType(300009), 0u);

    struct Case {
        uint32_t type, data1, data2;
        const char* found;  // key, or "" for none
    };
    // A data2 of 0 matches any value: the first case finds stack 1, whose data2 is 1. A nonzero
    // data2 has to match exactly, so 3 finds nothing.
    const Case cases[] = {
        {300001, 5, 0, "1"}, {300001, 5, 2, "2"}, {300001, 5, 3, ""}, {300001, 6, 0, ""}, {300002, 6, 0, "3"},
    };
    for (const auto& c : cases) {
        auto vo = bag.getItemVoByType(c.type, c.data1, c.data2);
        EXPECT_EQ(vo ? vo->id.toString() : "", c.found) << c.type << "/" << c.data1 << "/" << c.data2;
    }
    // One value for each stack of the type, so equal values are repeated and not merged.
    EXPECT_EQ(bag.getTypeData(300001), (std::vector<int32_t>{5, 5}));
    EXPECT_EQ(bag.getItemVoById("4"), nullptr);
    EXPECT_EQ(stack(1, 700052).index(), "700052&0&0&1");
}

TEST_F(ItemInfoDataTest, BagPagesShowOnlyShownItemsWithARowInItemOrder) {
    auto shown = itemRow(300001);
    shown.subType = 2;
    shown.showpackage = 1;
    auto other = shown;
    other.id = 300002;
    auto hidden = shown;
    hidden.id = 300003;
    hidden.showpackage = 0;
    for (const auto& row : {shown, other, hidden}) addItem(row);
    // Stack 3 is hidden by its row and stack 4 has no row, so neither is shown. The rest are
    // ordered by item type, then data1, then data2: 6 (300001, 2, 1), 5 (300001, 2, 9), 2 (300001,
    // 4), 1 (300002).
    bag.addItemVos({stack(1, 300002), stack(2, 300001, 1, 4), stack(3, 300003), stack(4, 300004),
                    stack(5, 300001, 1, 2, 9), stack(6, 300001, 1, 2, 1)});
    EXPECT_EQ(bag.getIdsBySubType(2), (Keys{"6", "5", "2", "1"}));
    EXPECT_TRUE(bag.getIdsBySubType(3).empty());
}

TEST_F(ItemInfoDataTest, RemovalTakesAKeyOutOfEveryListAndIgnoresUnknownStacks) {
    bag.addItemVos({stack(1, 200001), stack(2, 710001), stack(3, 300001)});
    bag.removeItemVo(nullptr);
    // The type is held by stack 1 but id 9 is not, so removal must go by id and leave stack 1
    // alone.
    const ItemVo unknown = stack(9, 200001);
    bag.removeItemVo(&unknown);
    EXPECT_EQ(bag.ids().size(), 3u);

    bag.removeItemVos({stack(1, 200001), stack(2, 710001)});
    EXPECT_EQ(bag.ids(), Keys{"3"});
    EXPECT_TRUE(bag.gemList().empty());
    EXPECT_TRUE(bag.resourceGemList().empty());
    EXPECT_TRUE(bag.materialList().empty());
    EXPECT_EQ(bag.getItemVoById("1"), nullptr);
}

TEST_F(ItemInfoDataTest, RemoveGemListKeepsGemsWhoseTypeIsStillHeld) {
    // Stack 3 is used up (amount 0): its type is no longer held.
    bag.addItemVos({stack(1, 200001), stack(2, 200001), stack(3, 200002, 0)});
    // Stack 1 is passed in, yet both keys of type 200001 stay because the bag still holds that
    // type. Type 200002 has only an empty stack, so key 3 leaves the gem list and the attack list.
    bag.removeGemList({stack(1, 200001), stack(3, 200002)});
    EXPECT_EQ(bag.gemList(), (Keys{"1", "2"}));
    EXPECT_EQ(bag.armyGemList(), (Keys{"1", "2"}));
    EXPECT_TRUE(bag.attackGemList().empty());
    EXPECT_EQ(bag.ids().size(), 3u) << "only the gem lists change";
}

TEST_F(ItemInfoDataTest, AFullListingAndLogoutLeaveNoStaleKeys) {
    bag.addItemVos({stack(1, 200001), stack(2, 710001), stack(3, 300001)});
    // A full listing that no longer holds the gem and the material.
    bag.clear();
    bag.addItemVos({stack(3, 300001)});
    EXPECT_EQ(bag.ids(), Keys{"3"});
    EXPECT_TRUE(bag.gemList().empty());
    EXPECT_TRUE(bag.resourceGemList().empty());
    EXPECT_TRUE(bag.materialList().empty());
    EXPECT_EQ(bag.getItemVoById("1"), nullptr);

    bag.addItemVos({stack(1, 200001), stack(2, 710001)});
    storetest::logout();
    EXPECT_TRUE(bag.ids().empty());
    for (const Keys* list : {&bag.gemList(), &bag.resourceGemList(), &bag.materialList()})
        EXPECT_TRUE(list->empty());
    EXPECT_EQ(bag.getItemNumByType(300001), 0u);
}

}  // namespace
