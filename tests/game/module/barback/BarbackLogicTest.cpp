// The counter texts of the training pop-ups, from the "armyRestrain" rows.

#include <gtest/gtest.h>

#include "game/configs/database/vo/ArmyRestrainCfgVo.h"
#include "game/data/StoreTestSupport.h"
#include "game/module/barback/logic/BarbackLogic.h"

namespace {

class BarbackLogicTest : public storetest::StoreTest {
protected:
    std::string languageXml() const override {
        return "<language><no>none</no><tempWord25>infantry</tempWord25><tempWord26>cavalry</tempWord26>"
               "<tempWord27>ranged</tempWord27><tempWord28>traps</tempWord28><tempWord29>siege</tempWord29>"
               "</language>";
    }
    static game::ArmyRestrainCfgVo row(uint32_t s1, uint32_t s2, uint32_t s3) {
        game::ArmyRestrainCfgVo vo;
        vo.restraintype1 = s1;
        vo.restraintype2 = s2;
        vo.restraintype3 = s3;
        vo.berestraintype3 = 4;
        return vo;
    }
};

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
    EXPECT_EQ(logic.getSTypeDes("Beats: ", nullptr, "、", "restraintype"), "Beats: none");
}

TEST_F(BarbackLogicTest, TheRestraintRowIsTheOneOfTheArmyType) {
    game::ArmyRestrainCfgVo vo = row(2, 0, 0);
    vo.type = 7;
    store->armyRestrain.add(7, vo);
    // A row filed under another key is still found by its type.
    game::ArmyRestrainCfgVo other = row(3, 0, 0);
    other.type = 8;
    store->armyRestrain.add(80, other);
    const game::BarbackLogic& logic = game::BarbackLogic::getInstance();
    ASSERT_TRUE(logic.getRestrainCfgVoByType(7));
    EXPECT_EQ(logic.getRestrainCfgVoByType(7)->restraintype1, 2u);
    ASSERT_TRUE(logic.getRestrainCfgVoByType(8));
    EXPECT_EQ(logic.getRestrainCfgVoByType(8)->restraintype1, 3u);
    EXPECT_FALSE(logic.getRestrainCfgVoByType(9));
}

}  // namespace
