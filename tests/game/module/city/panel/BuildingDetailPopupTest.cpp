// The building detail pop-up: the level entries of the detail tables, the
// range labels of the prison's table, and the general page with its marked
// level, opened from the build panel's help button.

#include <gtest/gtest.h>

#include <tuple>
#include "CityPanelFixture.h"

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/BuildDetailLevAddCfgVo.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/data/datas/ArmyInfoData.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildAndUplevSkin.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/deatilInfopage/barracksPage/DeatilBarrackInfoPage.h"
#include "game/module/deatilInfopage/barracksPage/DeatilBarrackListItem.h"
#include "game/module/deatilInfopage/generalpage/DeatilInfoListItem.h"
#include "game/module/deatilInfopage/generalpage/DeatilInfoPage.h"
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"

namespace {

using game::BuildDetailLogic;

// Fills the detail tables for three subjects: 17, the farm, with plain levels only; 13, the
// prison, with special and range rows; and 4, the barracks, with levels and special rows. Tests
// read them through the logic class, a page built directly, or the panel's help button.
class BuildingDetailPopupTest : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked again
        // here before the store is filled.
        if (IsSkipped()) return;
        // A second description of "0" means there is none, which is why the farm's page shows no
        // special section.
        page(17, 17, "0");
        page(13, 13, "prisonSpecial");
        // One running id serves all the level rows, so none shares a key with another: the farm
        // takes 1 to 8, the prison 9 to 12 and the barracks 13 to 18.
        uint32_t id = 1;
        // The "0" between the two figures stands for an unset one and tests that it is left out,
        // not shown as a blank column.
        for (uint32_t level = 1; level <= 8; ++level)
            levels(id++, 17, level, {"farmOut" + std::to_string(level), "0", "farmStore"}, 0);
        levels(id++, 13, 1, {"special1"}, 1);
        // Rows with special 2 hold just the last level of a range; its first level follows from
        // the row before.
        for (uint32_t last : {5u, 10u, 11u}) levels(id++, 13, last, {"range" + std::to_string(last)}, 2);
        page(4, 4, "barrackSpecial");
        for (uint32_t level = 1; level <= 4; ++level)
            levels(id++, 4, level, {"train" + std::to_string(level)}, 0);
        // Special rows exist for levels 1 and 3 only, so a row's position in that table differs
        // from its level.
        levels(id++, 4, 1, {"barrackPlus1"}, 1);
        levels(id++, 4, 3, {"barrackPlus3"}, 1);
    }
    std::string languageXml() const override {
        std::string xml = languageOfKeys();
        // The block goes in just before the closing tag to stay inside the root element. If that
        // tag were missing, rfind would give npos and insert would throw. Repeated elements are
        // told apart by their order, so the entry reading "unused" has to stay to keep "Training"
        // in fourth place.
        xml.insert(
            xml.rfind("</language>"),
            "<Barback><detailbaseinfocontent fontsize=\"11\">About the barracks</detailbaseinfocontent>"
            "<detailbaseinfodes>Troops</detailbaseinfodes><detailbaseinfodes>Types</detailbaseinfodes>"
            "<detailbaseinfodes>unused</detailbaseinfodes><detailbaseinfodes>Training</detailbaseinfodes>"
            "<detailbaseinfolist><infodes>troops:</infodes><infodes>upkeep:</infodes></detailbaseinfolist>"
            "<detailbaseinfolist><infodes>type</infodes><infodes>fee</infodes></detailbaseinfolist>"
            "<detailbaseinfolist secList=\"Capacity\"/>"
            "<detailbaseinfolist><infodes>bonus:</infodes><infodes>saved:</infodes>"
            "<infodes>capacity:</infodes></detailbaseinfolist>"
            "<detailbaseSeccontent>Upkeep is food per hour</detailbaseSeccontent></Barback>");
        return xml;
    }
    // The bar in farmOut3 separates the lines of one figure.
    std::string namesXml() const override {
        return "<names><farmDetail>Farm</farmDetail><farmOut3>30|per hour</farmOut3><pike>Pike</pike>"
               "<train2>Two</train2></names>";
    }
    // Of the rank names, "out" and "store" are the set ones that come back as column titles; "lv"
    // heads the level itself and the "0" entries are dropped.
    void page(uint32_t id, uint32_t subject, const std::string& des2) {
        game::BuildDetailsCfgVo row;
        row.id = id;
        row.typeId = subject;
        row.name = "farmDetail";
        row.des1 = "levels";
        row.des2 = des2;
        row.rankname0 = "lv";
        row.rankname1 = "out";
        row.rankname2 = "0";
        row.rankname3 = "store";
        row.rankname4 = "0";
        row.secList = "sec";
        store->buildDetails.add(id, row);
    }
    // The ranks are taken by value because they are padded here.
    void levels(uint32_t id, uint32_t page, uint32_t level, std::vector<std::string> ranks,
                uint32_t special) {
        game::BuildDetailLevAddCfgVo row;
        row.id = id;
        row.typeId = page;
        row.lev = level;
        // Fills up to four figures with "0", so {"train1"} becomes train1, 0, 0, 0 and the reads
        // below stay within bounds. A longer list would be cut to four.
        ranks.resize(4, "0");
        row.rank0 = ranks[0];
        row.rank1 = ranks[1];
        row.rank2 = ranks[2];
        row.rank3 = ranks[3];
        row.special = special;
        store->buildLevDetail.add(id, row);
    }
};

TEST_F(BuildingDetailPopupTest, TheTablesGiveTheirLevelsWithTheFiguresThatAreSet) {
    const BuildDetailLogic& logic = BuildDetailLogic::getInstance();
    EXPECT_EQ(logic.getRankArr(17), (std::vector<std::string>{"out", "store"}));
    const auto entries = logic.getDetailLevArr(17);
    ASSERT_EQ(entries.size(), 8u);
    // Entries count from 0, so index 2 is level 3.
    EXPECT_EQ(entries[2].level, "3");
    EXPECT_EQ(entries[2].figures, (std::vector<std::string>{"farmOut3", "farmStore"}));
    std::vector<std::string> ranges;
    for (const auto& entry : logic.getDetailPrisonLevArr(13)) ranges.push_back(entry.level);
    // Each range starts one above the previous end: 5 gives 1~5, 10 gives 6~10, and 11 would run
    // from 11 to 11, so it is written as a single number.
    EXPECT_EQ(ranges, (std::vector<std::string>{"1~5", "6~10", "11"}));
    EXPECT_FALSE(logic.getBuildDetailsCfgVo(17, BuildDetailLogic::TECH_BOT));
    // Each part of the split text ends with a line break, the last one included.
    EXPECT_EQ(game::DeatilInfoListItem::figureText("farmOut3"), "30\nper hour\n");
}

TEST_F(BuildingDetailPopupTest, TheBuildPanelsHelpOpensTheGeneralPageAtItsLevel) {
    auto panel = engine::Mediator::create<game::BuildAndUplevMaditor>();
    // The marked level is the one on offer, not the one already built: 2 + 1 = 3, found at index 2
    // below.
    panel->setBuildingData(slot(6));  // farm 2: the panel offers level 3
    panel->skinView()->btn_help->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    auto popup =
        std::dynamic_pointer_cast<game::DeatilSuspender>(engine::JAlert::openAlerts().front()->itemRender());
    ASSERT_TRUE(popup);
    auto page = std::dynamic_pointer_cast<game::DeatilInfoPage>(popup->page());
    ASSERT_TRUE(page);
    const auto& rows = page->levelTable()->items();
    ASSERT_EQ(rows.size(), 8u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::dynamic_pointer_cast<game::DeatilInfoListItem>(rows[i])->marked(), i == 2) << i;
    EXPECT_FALSE(page->specialTable()) << "no second section";
    // The test created this panel itself and not through the panel manager, so it also has to
    // dispose of it.
    panel->dipsose();
}

TEST_F(BuildingDetailPopupTest, ThePrisonPageAddsItsSpecialAndRangeSections) {
    // The page is built directly here, with no panel or alert around it.
    auto built = std::make_shared<game::DeatilInfoPage>(600, 400, 13, 2);
    game::DeatilInfoPage& page = *built;
    ASSERT_TRUE(page.specialTable());
    ASSERT_TRUE(page.rangeTable());
    EXPECT_EQ(page.rangeTable()->items().size(), 3u);
    // Range rows are never marked here, unlike the rows of the level table.
    for (const auto& row : page.rangeTable()->items())
        EXPECT_FALSE(std::dynamic_pointer_cast<game::DeatilInfoListItem>(row)->marked());
}

TEST_F(BuildingDetailPopupTest, TheBarracksHelpOpensItsTroopsLevelsAndTrainingFigures) {
    // The two kinds differ in both figures, and only the pike may count as a troop. With the 10
    // traps included, the total would read 1,244 instead of 1,234.
    for (auto [id, name, wall, military] :
         {std::tuple{1001u, "pike", 0u, 2u}, std::tuple{1002u, "trap", 4u, 1u}}) {
        game::ArmyTypeCfgVo row;
        row.id = id;
        row.name = name;
        row.original_type = wall;
        row.military = military;
        store->armyType.add(id, row);
    }
    game::ArmyInfoData::getInstance().updateArmy(std::make_shared<game::ArmyInfoVo>(1001, 1234));
    game::ArmyInfoData::getInstance().updateArmy(std::make_shared<game::ArmyInfoVo>(1002, 10));
    game::CityData::player->armyUse = game::UInt64(2468000, 0);
    // Counted in hundredths of a percent, so 1550 reads as 15.5%. The time saved is 1550 / (10000
    // + 1550), about 13.4%, shown as -13%.
    game::CityData::player->trainArmyAdd = 1550;

    auto panel = engine::Mediator::create<game::BuildAndUplevMaditor>();
    panel->setBuildingData(slot(5));  // barracks 2: the panel offers level 3
    panel->skinView()->btn_help->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    ASSERT_EQ(engine::JAlert::openAlerts().size(), 1u);
    auto popup =
        std::dynamic_pointer_cast<game::DeatilSuspender>(engine::JAlert::openAlerts().front()->itemRender());
    ASSERT_TRUE(popup);
    auto page = std::dynamic_pointer_cast<game::DeatilBarrackInfoPage>(popup->page());
    ASSERT_TRUE(page) << "the barracks page";
    EXPECT_EQ(page->intro()->text(), "About the barracks");
    std::vector<std::string> lines;
    // The lines come out in page order: two for the troops, then three for training.
    for (const auto& line : page->lines()) lines.push_back(line->text());
    // Traps are not troops; counts and upkeep with thousands separators.
    EXPECT_EQ(lines, (std::vector<std::string>{"troops:1,234", "upkeep:2,468,000", "bonus:15.5%",
                                               "saved:-13%", "capacity:0"}));
    ASSERT_EQ(page->troopList()->items().size(), 1u);
    auto troop = std::dynamic_pointer_cast<game::DeatilBarrackListItem>(page->troopList()->items()[0]);
    ASSERT_TRUE(troop);
    EXPECT_EQ(troop->nameText()->text(), "Pike(1,234)");
    // The fee equals the count times the row's military figure: 1234 * 2 = 2468.
    EXPECT_EQ(troop->feeText()->text(), "2,468");
    const auto& rows = page->levelTable()->items();
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::dynamic_pointer_cast<game::DeatilInfoListItem>(rows[i])->marked(), i == 2) << i;
    ASSERT_TRUE(page->specialTable());
    const auto& special = page->specialTable()->items();
    // Both special rows are listed whatever the level on offer. The second belongs to level 3, so
    // that is the one marked.
    ASSERT_EQ(special.size(), 2u) << "every special row";
    EXPECT_TRUE(std::dynamic_pointer_cast<game::DeatilInfoListItem>(special[1])->marked());
    panel->dipsose();
}

// The two text functions are static, so they are checked without any fixture or tables.
TEST(DeatilBarrackInfoPageTest, TrainingBonusAndSavedShareFromHundredthsOfAPercent) {
    struct Case {
        uint32_t add;
        const char* bonus;
        const char* saved;
    };
    // The bonus keeps up to two decimals and drops trailing zeros: 1505 gives 15.05%, 1500 just
    // 15%. The saved share is add / (10000 + add) in whole percents, so doubling the speed with
    // 10000 saves 50%, not 100%. Zero still carries its minus sign.
    for (const Case& c : {Case{0, "0%", "-0%"}, Case{1500, "15%", "-13%"}, Case{1550, "15.5%", "-13%"},
                          Case{1505, "15.05%", "-13%"}, Case{10000, "100%", "-50%"}}) {
        EXPECT_EQ(game::DeatilBarrackInfoPage::bonusText(c.add), c.bonus) << c.add;
        EXPECT_EQ(game::DeatilBarrackInfoPage::savedText(c.add), c.saved) << c.add;
    }
}

}  // namespace
