// The troops' rules as tables: the kind of a type, the training cost cut by
// level and category, the row and picture of a type, and the counter texts of
// the training pop-ups from the "armyRestrain" rows.

#include <gtest/gtest.h>

#include "game/configs/database/vo/ArmyRestrainCfgVo.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/barback/logic/BarbackLogic.h"
#include "runtime/app/Log.h"

namespace {

// Fills small in-memory config tables and player attributes, then asks the shared BarbackLogic
// instance for its answers and compares them with case tables. The language entries supply the
// words that the counter texts are joined from, so those expectations hold only together with this
// XML. Each test adds the rows it needs to the store before it calls the logic, and ids left
// without a row serve as the missing-row cases.
class BarbackLogicTest : public storetest::StoreTest {
protected:
    std::string languageXml() const override {
        // The category words start at tempWord25, so a category's word is 24 plus its number: 2
        // gives tempWord26, "cavalry", and 5 gives tempWord29, "siege". The "no" entry is the text
        // for a row with no set slot.
        return "<language><no>none</no><tempWord25>infantry</tempWord25><tempWord26>cavalry</tempWord26>"
               "<tempWord27>ranged</tempWord27><tempWord28>traps</tempWord28><tempWord29>siege</tempWord29>"
               "</language>";
    }
    // Only the third "berestraintype" slot is set, so a text built from that stem can't be
    // mistaken for one built from the three arguments.
    static game::ArmyRestrainCfgVo row(uint32_t s1, uint32_t s2, uint32_t s3) {
        game::ArmyRestrainCfgVo vo;
        vo.restraintype1 = s1;
        vo.restraintype2 = s2;
        vo.restraintype3 = s3;
        vo.berestraintype3 = 4;
        return vo;
    }
};

TEST_F(BarbackLogicTest, AKindIsTheCategoryAgreeingWithIsDefThenTheFunctionType) {
    // id, category, function type
    for (auto [id, category, function] :
         {std::tuple{1u, 1u, 1u}, {2u, 2u, 2u}, {3u, 4u, 1u}, {4u, 4u, 2u}, {5u, 5u, 1u}}) {
        // Ids 3 and 4 share category 4 and differ only in function type, which lets the cases test
        // isDef and isTactical apart from each other.
        game::ArmyTypeCfgVo vo;
        vo.id = id;
        vo.original_type = category;
        vo.function_type = function;
        store->armyType.add(id, vo);
    }
    struct Case {
        uint32_t id;
        bool isTactical, isDef, expected;
    };
    // Both tests must agree. For {4, false, true} category 4 matches isDef, but function type 2
    // needs isTactical, so the answer is false.
    const Case cases[] = {
        {1, false, false, true},
        {1, true, false, false},
        {1, false, true, false},
        {2, true, false, true},
        {2, false, false, false},
        // A wall unit counts only as a wall unit, whatever isTactical says.
        {3, false, false, false},
        {3, true, false, false},
        {3, false, true, true},
        {4, true, true, true},
        {4, false, true, false},
        {5, false, false, true},
        // No row.
        {9, false, false, false},
        {9, true, true, false},
    };
    const game::BarbackLogic& logic = game::BarbackLogic::getInstance();
    for (const Case& c : cases)
        EXPECT_EQ(logic.isType(c.id, c.isTactical, c.isDef), c.expected)
            << c.id << (c.isTactical ? " tactical" : "") << (c.isDef ? " def" : "");
    // The assertion ends the test on a missing row, before the next line dereferences it.
    ASSERT_TRUE(logic.getArmyTypeCfgVoByType(4));
    EXPECT_EQ(logic.getArmyTypeCfgVoByType(4)->original_type, 4u);
    EXPECT_FALSE(logic.getArmyTypeCfgVoByType(9));
}

TEST_F(BarbackLogicTest, TheCostCutReadsTheAttributeOfCategoryAndLevel) {
    game::CityData::player = std::make_shared<game::PlayerVo>();
    // Each attribute holds ten times its index, so a result tells which index was read. Level 3 of
    // category 2 gives 520, index 52: four indexes per category from 46, plus level less one.
    // Category 4 has none, so category 5 starts at 58.
    for (uint32_t index = 46; index <= 61; ++index)
        if (index != 57) game::CityData::player->userAtts.set(index, index * 10);
    struct Case {
        uint32_t level, category, expected;
    };
    const Case cases[] = {
        {1, 1, 460},
        {4, 1, 490},
        {1, 2, 500},
        {3, 2, 520},
        {2, 3, 550},
        {1, 5, 580},
        {4, 5, 610},
        // Wall units have no cut.
        {1, 4, 0},
        // An attribute never received.
        {4, 3, 0},
        // Outside the table.
        {1, 6, 0},
        {0, 1, 0},
        {5, 1, 0},
    };
    const game::BarbackLogic& logic = game::BarbackLogic::getInstance();
    for (const Case& c : cases)
        EXPECT_EQ(logic.getCostDownByLevel(c.level, c.category), c.expected)
            << "level " << c.level << ", category " << c.category;
}

TEST_F(BarbackLogicTest, APictureStaysUnderTheAssetFolders) {
    rt::LogCapture log;
    game::ArmyTypeCfgVo vo;
    vo.catalog = "military";
    vo.icon = 3;
    const game::BarbackLogic& logic = game::BarbackLogic::getInstance();
    EXPECT_EQ(logic.getArmyUrl(vo), "military/3.img");
    EXPECT_FALSE(log.contains("[ERROR] "));
    // The four catalogs cover a climb at the start, an absolute path, a climb hidden behind a
    // valid folder, and a backslash.
    for (const std::string catalog : {"../military", "/etc", "military/../../x", "a\\b"}) {
        vo.catalog = catalog;
        EXPECT_EQ(logic.getArmyUrl(vo), "") << catalog;
    }
    // The capture was still free of errors after the accepted picture, so this entry comes from
    // the refused ones. It proves at least one error, not one for each catalog.
    EXPECT_TRUE(log.contains("[ERROR] "));
}

TEST_F(BarbackLogicTest, TheCounterTextNamesTheSetSlotsInOrderOrSaysNone) {
    const game::BarbackLogic& logic = game::BarbackLogic::getInstance();
    struct Case {
        game::ArmyRestrainCfgVo vo;
        std::string stem;
        std::string expected;
    };
    const Case cases[] = {
        {row(2, 0, 3), "restraintype", "Beats: cavalry、ranged"},
        {row(0, 0, 0), "restraintype", "Beats: none"},
        {row(0, 0, 5), "restraintype", "Beats: siege"},
        // An unknown category adds no word and no separator.
        {row(9, 1, 0), "restraintype", "Beats: infantry"},
        {row(1, 2, 0), "berestraintype", "Beats: traps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(logic.getSTypeDes("Beats: ", &c.vo, "、", c.stem), c.expected);
    }
    // A null row gives the same text as a row whose slots are all zero.
    EXPECT_EQ(logic.getSTypeDes("Beats: ", nullptr, "、", "restraintype"), "Beats: none");
}

TEST_F(BarbackLogicTest, TheRestraintRowIsTheOneOfTheArmyType) {
    game::ArmyRestrainCfgVo vo = row(2, 0, 0);
    vo.type = 7;
    store->armyRestrain.add(7, vo);
    // A row filed under another key is still found by its type.
    game::ArmyRestrainCfgVo other = row(3, 0, 0);
    other.type = 8;
    // Key 80 and type 8 differ on purpose: a plain lookup by key 8 would miss this row.
    store->armyRestrain.add(80, other);
    const game::BarbackLogic& logic = game::BarbackLogic::getInstance();
    ASSERT_TRUE(logic.getRestrainCfgVoByType(7));
    EXPECT_EQ(logic.getRestrainCfgVoByType(7)->restraintype1, 2u);
    ASSERT_TRUE(logic.getRestrainCfgVoByType(8));
    EXPECT_EQ(logic.getRestrainCfgVoByType(8)->restraintype1, 3u);
    EXPECT_FALSE(logic.getRestrainCfgVoByType(9));
}

}  // namespace
