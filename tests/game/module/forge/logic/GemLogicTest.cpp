// The gem rules: the bag's gems by category in rows of four, the materials,
// and the attribute lines of a bag gem.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"
#include "game/module/forge/logic/GemLogic.h"

namespace {

using game::GemLogic;
using Rows = GemLogic::Rows;

// Each test registers item types with gemRow or addItem, puts items of those types in the bag with
// bag(), then asks the shared GemLogic instance for its lists.
class GemLogicTest : public storetest::StoreTest {
protected:
    // Registers a gem type twice, as a star attribute row that holds its category and second
    // attribute pair, and as a plain item row.
    void gemRow(uint32_t type, uint32_t category, uint32_t attr = 0, uint32_t data = 0) {
        game::ItemStarAttrCfgVo row;
        row.type = type;
        row.gemtype = category;
        row.attr_type2 = attr;
        row.attr_data2 = data;
        store->itemStarAttr.add(type, row);
        addItem(itemRow(type));
    }
    // The second word of the 64-bit id is 0, so the id reads back as plain decimal text: 10 comes
    // back as "10".
    static void bag(uint32_t id, uint32_t type) {
        game::ItemVo vo;
        vo.id = game::UInt64(id, 0);
        vo.itemType = type;
        vo.amount = 1;
        game::ItemInfoData::getInstance().addItemVo(vo);
    }
    GemLogic& gems = GemLogic::getInstance();
};

TEST_F(GemLogicTest, RowsOfFourByCategory) {
    for (uint32_t level = 1; level <= 6; ++level)
        gemRow(200100 + level, game::ForgeGemStaticType::ATTACK_GEM_TYPE);
    gemRow(200201, game::ForgeGemStaticType::ARMY_GEM_TYPE);
    // Nine attack gems, in the bag out of type order.
    const std::pair<uint32_t, uint32_t> attack[] = {{1, 200106}, {2, 200101}, {3, 200102},
                                                    {4, 200103}, {5, 200104}, {6, 200105},
                                                    {7, 200101}, {8, 200102}, {9, 200103}};
    // Sorted by type, ids 2 and 7 (200101), 3 and 8 (200102), 4 and 9 (200103), 5 and 6 fill two
    // rows, and id 1 (200106) is left alone in the third.
    for (auto [id, type] : attack) bag(id, type);
    bag(10, 200201);
    const Rows rows = gems.equipListDataArray(game::ForgeGemStaticType::ATTACK_GEM_TYPE);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 4u);
    EXPECT_EQ(rows[1].size(), 4u);
    EXPECT_EQ(rows[2], std::vector<std::string>{"1"}) << "by ascending item type: the level-6 gem last";
    // The companion list holds the index of each row, so three rows give 0, 1, 2, and a category
    // without gems gives an empty list.
    EXPECT_EQ(gems.equipListData(game::ForgeGemStaticType::ATTACK_GEM_TYPE),
              (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(gems.equipListDataArray(game::ForgeGemStaticType::ARMY_GEM_TYPE), (Rows{{"10"}}));
    EXPECT_TRUE(gems.equipListDataArray(game::ForgeGemStaticType::OTHER_GEM_TYPE).empty());
    EXPECT_TRUE(gems.equipListData(game::ForgeGemStaticType::RESOURCE_GEM_TYPE).empty());
    EXPECT_TRUE(gems.newGemList(4).empty()) << "no such category";
}

TEST_F(GemLogicTest, Materials) {
    addItem(itemRow(710002));
    addItem(itemRow(710001));
    bag(1, 710002);
    bag(2, 710001);
    // Id 2 comes first because its type 710001 is the lower one; both fit in one row, hence the
    // single index 0 below.
    EXPECT_EQ(gems.materialListDataArray(), (Rows{{"2", "1"}}));
    EXPECT_EQ(gems.materialListData(), std::vector<uint32_t>{0});
}

TEST_F(GemLogicTest, AttributeLinesOfABagGem) {
    gemRow(200101, game::ForgeGemStaticType::ATTACK_GEM_TYPE, 2125, 150);
    bag(1, 200101);
    using Lines = std::vector<game::ForgeLogic::AttributeLine>;
    // The stored 150 counts hundredths of a percent for this attribute: 150 / 100 gives "+1.5%".
    EXPECT_EQ(gems.getTypeId("1", GemLogic::GEM_KIND), (Lines{{2125, "+1.5%"}}));
    EXPECT_TRUE(gems.getTypeId("1", GemLogic::MATERIAL_KIND).empty());
    EXPECT_TRUE(gems.getTypeId("99", GemLogic::GEM_KIND).empty()) << "not in the bag";
    EXPECT_EQ(gems.getGemStarCfgVo(200101)->gemtype, game::ForgeGemStaticType::ATTACK_GEM_TYPE);
    EXPECT_TRUE(gems.getItemCfgVo(200101));
    // No row was added for 200102, so the lookup yields nothing, unlike 200101, which gemRow
    // registered.
    EXPECT_FALSE(gems.getItemCfgVo(200102));
}

}  // namespace
