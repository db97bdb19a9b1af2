// The city hall's detail panel from a small fixture: the army summary with
// its troops and wounded, and for each resource its summary with the four
// bonus sources (each cut, then summed) and its producing buildings
// (rounded); an empty city, an empty army and VIP off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityHallFixture.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/data/datas/CureRepairData.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/vo/CureRepairInfoVo.h"
#include "game/data/vo/ItemAddEffectVo.h"
#include "game/data/vo/TechItemVo.h"
#include "game/module/centralCity/logic/CentralDeatilFightLogic.h"
#include "game/module/centralCity/view/CentralDeatialMyFightListItem.h"
#include "game/module/centralCity/view/CentralDeatilFightMediator.h"
#include "game/module/centralCity/view/CentralDeatilFightPage.h"
#include "game/module/centralCity/view/CentralDeatilFightSkin.h"

namespace {

using Logic = game::CentralDeatilFightLogic;
using Rows = std::vector<Logic::Row>;

// Checks the figures of the city hall's detail panel, from the sums in the logic to the lists and
// titles on screen. The tests fill shared stores with level rows, technologies, item effects,
// troops and wounded, then compare the content for a type, which is a summary and two further
// sections made of rows of text cells. Type 0 is the army and types 1 to 5 are the resources. The
// panel tests open the mediator with a type set beforehand, because its lists are built for the
// first type it gets. The stores outlive a test, so the fixture empties them afterwards.
std::string red(const std::string& text) {
    return "<font color='#ff0000'>" + text + "</font>";
}

std::string green(const std::string& text) {
    return "<font color='#00ff00'>" + text + "</font>";
}

// In the fixture's language a text reads as its own key path, so the key is also the text to
// expect.
std::string word(const std::string& key) {
    return "CentralCitySkin." + key;
}

class CityHallDetailTest : public cityhall::CityHallFixture {
protected:
    // These stores are singletons: a technology or a troop left in one would change the sums of
    // the next test. They are emptied before the base class takes down the rest.
    void TearDown() override {
        game::TechInfoData::getInstance().dataDispose();
        game::IncrementData::getInstance().dataDispose();
        game::ArmyInfoData::getInstance().dataDispose();
        game::CureRepairData::getInstance().clear();
        CityHallFixture::TearDown();
    }
    // A researched technology of one level carrying `value` of an effect.
    void researchEffect(uint32_t id, uint32_t effect, uint32_t value) {
        // An effect takes three linked records: the technology, its level row with the effect and
        // its strength, and the player's entry saying that level 1 is reached.
        game::TechTreeCommCfgVo common;
        common.id = id;
        common.maxlevel = 1;
        store->techTreeComm.add(id, common);
        game::TechTreeUplevCfgVo level;
        // The row id joins technology and level: 901 at level 1 becomes 90101.
        level.id = id * 100 + 1;
        level.techId = id;
        level.level = 1;
        level.effecttype = effect;
        level.effectvalue = value;
        store->techTreeUplev.add(level.id, level);
        auto vo = std::make_shared<game::TechItemVo>();
        vo->id = id;
        vo->level = 1;
        game::TechInfoData::getInstance().createTechList().push_back(vo);
    }
    // A running item effect of `hundredths` of a percent point.
    void itemEffect(uint32_t itemId, uint32_t effect, uint32_t hundredths) {
        // The table row says which effect the item has, and the running entry says how strong it
        // is; the item id links the two.
        game::ItemCfgVo row;
        row.id = itemId;
        row.effecttype = effect;
        store->item.add(row.id, row);
        game::ItemAddEffectVo vo;
        vo.nItemType = itemId;
        vo.nItemData1 = hundredths;
        game::IncrementData::getInstance().update(vo);
    }
    // In these tests `original` is 1 for a troop and 4 for a trap, and `upkeep` is what one unit
    // eats. The name is a text key, so id 2 shows as Name2.
    void armyType(uint32_t id, uint32_t original, uint32_t upkeep) {
        game::ArmyTypeCfgVo row;
        row.id = id;
        row.name = "buildName" + std::to_string(id);
        row.original_type = original;
        row.function_type = 1;
        row.military = upkeep;
        store->armyType.add(id, row);
    }
    std::shared_ptr<game::CentralDeatilFightMediator> openDetail(uint32_t type) {
        auto panel = engine::Mediator::create<game::CentralDeatilFightMediator>();
        // The type has to come first, since the first setType() decides which lists the page gets.
        // The panel is then looked up among the open ones, so null means that it did not open.
        panel->setType(type);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        frame();
        return openPanel<game::CentralDeatilFightMediator>();
    }
};

TEST_F(CityHallDetailTest, FoodSumsItsBonusesCutAndRoundsItsFarms) {
    // Farms of level 2 and 4 make 1000 and 1500 (the level 2 row in its second slot).
    levelRow(17, 2).effecttype1 = 2306;
    // The first slot holds a different effect, so the wanted one is found here only if both slots
    // are searched.
    levelRow(17, 2).effecttype2 = 2013;
    levelRow(17, 2).effectvalue2 = 1000;
    levelRow(17, 4).effecttype1 = 2013;
    levelRow(17, 4).effectvalue1 = 1500;
    itemEffect(40001, 2019, 1250);   // items 12.5 %
    researchEffect(901, 2019, 333);  // academy 3.33 %
    researchEffect(902, 2039, 100);  //   + 1 % on every resource
    researchEffect(903, 2040, 50);   //   - 0.5 % on every resource
    auto& player = *game::CityData::player;
    player.userAtts.set(8, 3100);
    player.userAtts.set(2, 90000);
    player.armyUse = game::UInt64(240, 0);

    const auto sums = Logic::bonuses(*Logic::resourceOf(1));
    EXPECT_EQ(sums.base, 2500);
    EXPECT_EQ(sums.item, 1250);
    // The three technologies add up in hundredths of a percent: 333 + 100 - 50 = 383.
    EXPECT_EQ(sums.academy, 383);
    EXPECT_EQ(sums.vip, 0) << "VIP is off";
    // A bonus is the base times the hundredths over 10000: 2500 x 1250 / 10000 = 312.5 and 2500 x
    // 383 / 10000 = 95.75. Each loses its fraction before the sum, so the total is 312 + 95 = 407.
    EXPECT_EQ(sums.itemBonus, 312);    // 312.5 cut
    EXPECT_EQ(sums.academyBonus, 95);  // 95.75 cut
    EXPECT_EQ(sums.total(), 407) << "the cut figures summed, not 408 of the uncut ones";

    // The farm rows apply the whole rate, 1 + (1250 + 383) / 10000 = 1.1633, and round each farm
    // by itself. They can therefore differ from the summary: 1163 + 1745 = 2908, against 2500 +
    // 407 = 2907.
    const Logic::Content content = Logic::content(1);
    EXPECT_EQ(content.summary, (Rows{{word("fightword20"), "3100"},
                                     {word("fightword21"), "1000"},
                                     {word("fightword22"), "90000"},
                                     {word("fightword23"), red("-240")},
                                     {word("fightword24"), green("+0")},
                                     {word("fightword25"), green("+0")},
                                     {word("fightword26"), green("+312")},
                                     {word("fightword27"), green("+95")},
                                     {word("fightword28"), green("+407")}}));
    // 1000 x 1.1633 = 1163.3 and 1500 x 1.1633 = 1744.95, to the nearest.
    EXPECT_EQ(content.section2, (Rows{{word("fightword29"), word("fightword30"), word("fightword31")},
                                      {"Name17", "2", "1163"},
                                      {"Name17", "4", "1745"}}));
    // The third section holds the army's wounded, so a resource leaves it empty.
    EXPECT_TRUE(content.section3.empty());
}

TEST_F(CityHallDetailTest, EveryOtherResourceHasNoUpkeepRowAndWithoutItsBuildingsOnlyAHeader) {
    struct Case {
        uint32_t type;
        uint32_t incomeAtt, capacityAtt;
        const char* stock;
    };
    // The stock of type 2 comes from this field; 70 keeps it apart from the 1000 expected of the
    // others.
    game::CityData::player->coins = 70;
    for (const Case& c :
         {Case{2, 7, 1, "70"}, Case{3, 9, 3, "1000"}, Case{4, 10, 4, "1000"}, Case{5, 11, 5, "1000"}}) {
        SCOPED_TRACE(c.type);
        // The multiples differ from type to type, so a figure read from another type's attribute
        // shows up: type 3 expects 33 and 3000.
        game::CityData::player->userAtts.set(c.incomeAtt, 11 * c.type);
        game::CityData::player->userAtts.set(c.capacityAtt, 1000 * c.type);
        const Logic::Content content = Logic::content(c.type);
        // Food has nine rows. Without the army's upkeep there are eight, and fightword24 moves up
        // to index 3.
        ASSERT_EQ(content.summary.size(), 8u);
        EXPECT_EQ(content.summary[0][1], std::to_string(11 * c.type));
        EXPECT_EQ(content.summary[1][1], c.stock);
        EXPECT_EQ(content.summary[2][1], std::to_string(1000 * c.type));
        EXPECT_EQ(content.summary[3][0], word("fightword24"));
        for (size_t row = 3; row < 8; ++row) EXPECT_EQ(content.summary[row][1], green("+0"));
        // The header stays even when no building produces the resource.
        EXPECT_EQ(content.section2.size(), 1u);
    }
    EXPECT_TRUE(Logic::content(6).summary.empty()) << "no such type";
}

TEST_F(CityHallDetailTest, TheArmySummaryCountsTrapsAndListsTroopsAndWounded) {
    {
        SCOPED_TRACE("an empty army");
        // The upkeep row follows this figure and not the list of troops, so it reads -15 although
        // the army is empty.
        game::CityData::player->armyUse = game::UInt64(15, 0);
        const Logic::Content content = Logic::content(0);
        ASSERT_EQ(content.summary.size(), 9u);
        EXPECT_EQ(content.summary[0], (Logic::Row{word("armyTotal"), "0"}));
        EXPECT_EQ(content.summary[4], (Logic::Row{word("fightword35"), red("-15")}));
        EXPECT_EQ(content.summary[5][1], "0");
        EXPECT_EQ(content.summary[6][1], green("+0"));
        EXPECT_EQ(content.summary[7][1], "0");
        EXPECT_EQ(content.summary[8][1], green("+0"));
        // Both sections keep their header row when there is nothing to list.
        EXPECT_EQ(content.section2, (Rows{{word("fightword40"), word("fightword41")}}));
        EXPECT_EQ(content.section3, (Rows{{word("fightword42")}}));
    }
    armyType(2, 1, 3);  // a troop eating 3 a unit
    armyType(5, 4, 0);  // a trap
    auto& army = game::ArmyInfoData::getInstance();
    // The trap is stored first, yet the troop is listed first below. The wounded keep the order in
    // which they were added, 5 before 2.
    army.updateArmy(std::make_shared<game::ArmyInfoVo>(5, 7));
    army.updateArmy(std::make_shared<game::ArmyInfoVo>(2, 40));
    auto& hurt = game::CureRepairData::getInstance().cureRepairList();
    hurt.push_back(std::make_shared<game::CureRepairInfoVo>(5, 2, 0));
    hurt.push_back(std::make_shared<game::CureRepairInfoVo>(2, 6, 0));
    const Logic::Content content = Logic::content(0);
    // 40 troops and 7 traps.
    EXPECT_EQ(content.summary[0][1], "47") << "traps count in the total";
    // Rows 5 and 6 are the traps and their damaged ones, 7 and 2; row 8 is the troops' wounded, 6.
    EXPECT_EQ(content.summary[5][1], "7");
    EXPECT_EQ(content.summary[6][1], green("+2"));
    EXPECT_EQ(content.summary[8][1], green("+6"));
    // 40 units at 3 each eat 120; the 7 traps eat nothing.
    EXPECT_EQ(content.section2,
              (Rows{{word("fightword40"), word("fightword41")}, {"Name2:40", "120"}, {"Name5:7", "0"}}));
    EXPECT_EQ(content.section3, (Rows{{word("fightword42")}, {"Name5:2"}, {"Name2:6"}}));
}

TEST_F(CityHallDetailTest, ThePanelBuildsItsListsOnceAndLaterTypesChangeOnlyTheTitle) {
    levelRow(17, 4).effecttype1 = 2013;
    levelRow(17, 4).effectvalue1 = 1500;
    auto panel = openDetail(1);
    ASSERT_TRUE(panel);
    auto& page = *panel->fightView()->cdfp();
    EXPECT_EQ(panel->panel()->titleText()->text(), "CentralCitySkin.food");
    EXPECT_EQ(page.headLine()->text(), word("fightword5"));
    EXPECT_EQ(page.section2Title()->text(), word("fightword7"));
    EXPECT_FALSE(page.section3List());
    ASSERT_EQ(page.summaryList()->items().size(), 9u);
    // A header and the two farms.
    ASSERT_EQ(page.section2List()->items().size(), 3u);
    const auto farm =
        std::dynamic_pointer_cast<game::CentralDeatialMyFightListItem>(page.section2List()->items()[2]);
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->txt()->htmlText(), "Name17");
    EXPECT_EQ(farm->valueTxt()->htmlText(), "4");
    // No bonus is set in this test, so the farm shows the plain value of its level row.
    EXPECT_EQ(farm->midTxt()->htmlText(), "1500");
    EXPECT_FALSE(farm->band()->visible());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<game::CentralDeatialMyFightListItem>(page.section2List()->items()[1])
            ->band()
            ->visible())
        << "odd rows are banded";
    EXPECT_DOUBLE_EQ(page.x(), game::CentralDeatilFightSkin::PAGE_NARROWING / 2);
    EXPECT_DOUBLE_EQ(page.y(), game::CentralDeatilFightSkin::PAGE_TOP);
    // The page already has its lists, so it keeps type 1 and the food headline while the title
    // changes to the army's. Showing another type takes a new panel.
    panel->setType(0);
    EXPECT_EQ(panel->panel()->titleText()->text(), "CentralCitySkin.fight");
    EXPECT_EQ(page.type(), 1u);
    EXPECT_EQ(page.headLine()->text(), word("fightword5"));

    // This panel is never added to the stage: setting its type is enough to build the lists, the
    // third one included.
    auto army = engine::Mediator::create<game::CentralDeatilFightMediator>();
    army->setType(0);
    const auto& armyPage = *army->fightView()->cdfp();
    ASSERT_TRUE(armyPage.section3List());
    EXPECT_EQ(armyPage.section2Title()->text(), word("fightword3"));
    // As the panel never went through ADD_PANEL, the test disposes of it itself.
    army->dipsose();
}

// Set SARNHOLT_TEST_SHOTS to a folder to keep the pictures.
TEST_F(CityHallDetailTest, PicturesOfEachType) {
    // Both farms, an item bonus, a troop and a wounded entry give the food and army pictures rows
    // to draw besides the headers.
    levelRow(17, 2).effecttype1 = 2013;
    levelRow(17, 2).effectvalue1 = 1000;
    levelRow(17, 4).effecttype1 = 2013;
    levelRow(17, 4).effectvalue1 = 1500;
    itemEffect(40001, 2019, 1250);
    armyType(2, 1, 3);
    game::ArmyInfoData::getInstance().updateArmy(std::make_shared<game::ArmyInfoVo>(2, 40));
    game::CureRepairData::getInstance().cureRepairList().push_back(
        std::make_shared<game::CureRepairInfoVo>(2, 6, 0));
    // This has to come before the first panel opens, as the lists take their texts when they are
    // built.
    useSampleTexts();
    for (const char* code : {"43", "169"}) {
        const citypanel::Aspect& aspect = aspectOf(code);
        SCOPED_TRACE(aspect.code);
        useAspect(aspect);
        // Each type gets a fresh panel, because an open one would change its title but not its
        // lists. It is removed after the shot so that the next does not lie over it.
        for (uint32_t type = 0; type <= Logic::LAST_TYPE; ++type) {
            ASSERT_TRUE(openDetail(type));
            shoot(aspect, "city-hall-detail-" + std::to_string(type));
            engine::PanelManager::instance().removeAllPanel();
        }
    }
}

}  // namespace
