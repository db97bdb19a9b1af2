// The building detail pop-up: the level entries of the detail tables, the
// range labels of the prison's table, and the general page with its marked
// level, opened from the build panel's help button.

#include <gtest/gtest.h>

#include "CityPanelFixture.h"
#include "engine/display/JOpenList.h"
#include "game/configs/database/vo/BuildDetailLevAddCfgVo.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/module/city/panel/BuildAndUplevMaditor.h"
#include "game/module/city/panel/BuildAndUplevSkin.h"
#include "game/module/deatilInfopage/DeatilSuspender.h"
#include "game/module/deatilInfopage/generalpage/DeatilInfoListItem.h"
#include "game/module/deatilInfopage/generalpage/DeatilInfoPage.h"
#include "game/module/deatilInfopage/logic/BuildDetailLogic.h"

namespace {

using game::BuildDetailLogic;

class BuildingDetailPopupTest : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        page(17, 17, "0");
        page(13, 13, "prisonSpecial");
        uint32_t id = 1;
        for (uint32_t level = 1; level <= 8; ++level)
            levels(id++, 17, level, {"farmOut" + std::to_string(level), "0", "farmStore"}, 0);
        levels(id++, 13, 1, {"special1"}, 1);
        for (uint32_t last : {5u, 10u, 11u}) levels(id++, 13, last, {"range" + std::to_string(last)}, 2);
    }
    std::string namesXml() const override {
        return "<names><farmDetail>Farm</farmDetail><farmOut3>30|per hour</farmOut3></names>";
    }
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
    void levels(uint32_t id, uint32_t page, uint32_t level, std::vector<std::string> ranks,
                uint32_t special) {
        game::BuildDetailLevAddCfgVo row;
        row.id = id;
        row.typeId = page;
        row.lev = level;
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
    EXPECT_EQ(entries[2].level, "3");
    EXPECT_EQ(entries[2].figures, (std::vector<std::string>{"farmOut3", "farmStore"}));
    std::vector<std::string> ranges;
    for (const auto& entry : logic.getDetailPrisonLevArr(13)) ranges.push_back(entry.level);
    EXPECT_EQ(ranges, (std::vector<std::string>{"1~5", "6~10", "11"}));
    EXPECT_FALSE(logic.getBuildDetailsCfgVo(17, BuildDetailLogic::TECH_BOT));
    EXPECT_EQ(game::DeatilInfoListItem::figureText("farmOut3"), "30\nper hour\n");
}

TEST_F(BuildingDetailPopupTest, TheBuildPanelsHelpOpensTheGeneralPageAtItsLevel) {
    auto panel = engine::Mediator::create<game::BuildAndUplevMaditor>();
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
    panel->dipsose();
}

TEST_F(BuildingDetailPopupTest, ThePrisonPageAddsItsSpecialAndRangeSections) {
    auto built = std::make_shared<game::DeatilInfoPage>(600, 400, 13, 2);
    game::DeatilInfoPage& page = *built;
    ASSERT_TRUE(page.specialTable());
    ASSERT_TRUE(page.rangeTable());
    EXPECT_EQ(page.rangeTable()->items().size(), 3u);
    for (const auto& row : page.rangeTable()->items())
        EXPECT_FALSE(std::dynamic_pointer_cast<game::DeatilInfoListItem>(row)->marked());
}

}  // namespace
