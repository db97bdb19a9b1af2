// The numbers of the player information page: the statistics lines that the
// language table's `cityDetail` tree lays out over the statistics store, and
// the bonus breakdown by `heroProperty` group with its altar and title shares.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../data/StoreTestSupport.h"
#include "game/common/AltarLogic.h"
#include "game/common/InformationLogic.h"
#include "game/configs/database/vo/HeroPropertyCfgVo.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/data/CityData.h"
#include "game/data/datas/StatisticsInfoData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/vo/CityDataFull.h"
#include "game/data/vo/titleOperation/TitleOperationInfoVo.h"
#include "game/module/hero/view/HeroInfoDetailPage.h"
#include "game/module/information/logic/InformationDetailLogic.h"

namespace {

using game::InformationDetailLogic;
using Line = InformationDetailLogic::Line;

constexpr uint32_t OWN = 7;

class InformationDetailLogicTest : public storetest::StoreTest {
protected:
    std::string languageXml() const override {
        return "<language><cityDetail><btn4>_Hero_Bonus_Board</btn4>"
               "<titles><fight>Fights</fight><other>Other</other></titles>"
               "<fight><won06>Won</won06><rate08>Rate%</rate08><zero09>Zero%</zero09>"
               "<twice10>Two%of%</twice10><absent11>Absent</absent11><absentRate12>Gone%</absentRate12>"
               "<word13>No</word13><letterX>Letter</letterX></fight>"
               "<other><small05>Small%</small05></other></cityDetail></language>";
    }
    std::string namesXml() const override {
        return "<names><attack>Attack</attack><life>Life</life><march>March</march><load>Load</load>"
               "<war>War</war><road>Road</road></names>";
    }
    void SetUp() override {
        StoreTest::SetUp();
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = OWN;
    }
    void TearDown() override {
        game::AltarLogic::resetForTests();
        StoreTest::TearDown();
    }
    static void statistic(uint32_t id, const std::string& value) {
        auto vo = std::make_shared<game::StatisticsVo>();
        vo->nType = id;
        vo->i64Data = value;
        game::StatisticsInfoData::getInstance().updataUserData(vo);
    }
    void property(uint32_t id, const char* name, const char* typeName, uint32_t typeId, uint32_t effect,
                  uint32_t showValue) {
        game::HeroPropertyCfgVo row;
        row.id = id;
        row.name = name;
        row.typeName = typeName;
        row.typeId = typeId;
        row.effect = effect;
        row.showValue = showValue;
        store->heroProperty.add(id, row);
    }
};

TEST_F(InformationDetailLogicTest, StatisticsLinesFollowTheLanguageTreeOverTheStore) {
    statistic(6, "321");
    statistic(8, "1234");
    statistic(9, "0");
    statistic(10, "5");
    statistic(13, "无");
    statistic(5, "7");
    statistic(0, "99");  // what a tag ending in a letter reads
    const auto sections = InformationDetailLogic::getCityDetailTitle();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].key, "fight");
    EXPECT_EQ(sections[0].title, "Fights");
    EXPECT_EQ(sections[1].key, "other");
    EXPECT_EQ(InformationDetailLogic::getCityDetailData("fight"),
              (std::vector<Line>{
                  {"Won", "321"},       // a plain value as it came
                  {"Rate", "12.34%"},   // a percentage in hundredths, the first "%" gone
                  {"Zero", "0"},        // a percentage of 0 stays 0, without "%"
                  {"Twoof%", "0.05%"},  // only the first "%" leaves the label
                  {"Absent", "0"},      // a statistic the reply did not carry
                  {"Gone", "0"},        // nor a percentage one
                  {"No", "无"},         // the reader's stand-in text as it came
                  {"Letter", "99"},     // a tag ending in a letter names statistic 0
              }));
    EXPECT_EQ(InformationDetailLogic::getCityDetailData("other"), (std::vector<Line>{{"Small", "0.07%"}}));
    EXPECT_TRUE(InformationDetailLogic::getCityDetailData("missing").empty());
}

TEST_F(InformationDetailLogicTest, AStatisticMissingFromTheNextReplyShowsZeroNotTheEarlierPlayers) {
    auto& data = game::StatisticsInfoData::getInstance();
    data.beginReplyFrame(game::StatisticsInfoData::USER, 0);
    statistic(6, "321");
    EXPECT_EQ(InformationDetailLogic::statisticValue(6, false), "321");
    data.beginReplyFrame(game::StatisticsInfoData::USER, 0);
    statistic(8, "50");
    EXPECT_EQ(InformationDetailLogic::statisticValue(6, false), "0");
    EXPECT_EQ(InformationDetailLogic::statisticValue(8, true), "0.50%");
}

TEST_F(InformationDetailLogicTest, StatisticIdsAreTheTagsLastTwoDigits) {
    const std::pair<const char*, uint32_t> cases[] = {{"won06", 6}, {"a42", 42}, {"x7", 0},  {"letterX", 0},
                                                      {"4", 0},     {"", 0},     {"ab1c", 0}};
    for (const auto& [tag, id] : cases) EXPECT_EQ(InformationDetailLogic::statisticId(tag), id) << tag;
}

TEST_F(InformationDetailLogicTest, ButtonLabelsAreTheTextSplitAtUnderscores) {
    EXPECT_EQ(InformationDetailLogic::getBtnLabel(4),
              (std::vector<std::string>{"", "Hero", "Bonus", "Board"}));
}

TEST_F(InformationDetailLogicTest, TheBreakdownGivesTheAltarShareTo2100And2103OnlyAndAlwaysTheTitles) {
    property(1, "attack", "war", 1, 2100, 0);
    property(2, "life", "war", 1, 2103, 1);
    property(3, "march", "war", 1, 2125, 0);
    property(4, "load", "road", 2, 2075, 0);
    // The altar puts its award in place when it is first asked; this one stands in for it.
    (void)game::AltarLogic::getInstance();
    game::InformationLogic::setAwardSource([](uint32_t) { return 3.0; });
    // A title held by the own city adds 1.5 % to effect 2125 and 0.25 % to 2100.
    game::TitleOperationCfgVo title;
    title.id = 1;
    title.effecttype1 = 2125;
    title.effectvalue1 = 150;
    title.effecttype2 = 2100;
    title.effectvalue2 = 25;
    store->titleoperation.add(1, title);
    auto held = std::make_shared<game::TitleOperationInfoVo>();
    held->idTitle = 1;
    held->idOwner = OWN;
    game::TitleOperationInfoData::getInstance().update(held);

    const auto war = InformationDetailLogic::getCityIncreData(1);
    EXPECT_EQ(war.title, "War");
    ASSERT_EQ(war.lines.size(), 3u);
    EXPECT_EQ(war.lines[0].name, "Attack:");
    EXPECT_DOUBLE_EQ(war.lines[0].power, 3.25);  // altar and title
    EXPECT_DOUBLE_EQ(war.lines[1].power, 300);   // the altar, x 100 on a plain-number line
    EXPECT_DOUBLE_EQ(war.lines[2].power, 1.5);   // the title only: no altar share
    EXPECT_EQ(InformationDetailLogic::getCityIncreData(2).title, "Road");
    EXPECT_DOUBLE_EQ(InformationDetailLogic::getCityIncreData(2).lines[0].power, 0);
    // The shared total holds no title share.
    EXPECT_DOUBLE_EQ(game::InformationLogic::getTotalEffevtValue(2100), 3);
    EXPECT_DOUBLE_EQ(game::InformationLogic::getTotalEffevtValue(2125), 0);
    game::TitleOperationInfoData::getInstance().clear();
}

TEST_F(InformationDetailLogicTest, BreakdownValuesAreCutPlainNumbersOrUnroundedPercentages) {
    struct Case {
        double total;
        bool plain;
        const char* shown;
    };
    const Case cases[] = {
        {0.125 * 100, true, "12"}, {1.5, false, "1.5%"}, {0, false, "0%"}, {0.1, false, "0.1%"}};
    for (const Case& c : cases)
        EXPECT_EQ(game::HeroInfoDetailPage::valueText(c.total, c.plain), c.shown) << c.total;
}

}  // namespace
