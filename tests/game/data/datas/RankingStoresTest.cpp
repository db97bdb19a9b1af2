// The ranking on view with the rankings overview, the titles with their
// holder rule and bonus, and the special items of the ranking leaders.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/module/more/data/RankTopListData.h"

namespace {

using game::GodWeaponData;
using game::RankTopListData;
using game::TitleOperationInfoData;
using Ids = std::vector<uint32_t>;

// The ranking tells lines apart by target and the overview by rank, so a test sets whichever of
// the two it is about.
std::shared_ptr<game::RankToplistInfoVo> line(uint32_t target, uint32_t rank) {
    auto vo = std::make_shared<game::RankToplistInfoVo>();
    vo->idTarget = target;
    vo->nRank = rank;
    return vo;
}

std::shared_ptr<game::TitleOperationInfoVo> title(uint32_t id, uint32_t owner) {
    auto vo = std::make_shared<game::TitleOperationInfoVo>();
    vo->idTitle = id;
    vo->idOwner = owner;
    return vo;
}

// The first argument is what listData() returns, the second the ranking whose place in the
// configured order decides where the item stands.
std::shared_ptr<game::TopEffectVo> item(int32_t itemType, int32_t topType) {
    auto vo = std::make_shared<game::TopEffectVo>();
    vo->nItemType = itemType;
    vo->nTopType = topType;
    return vo;
}

class RankingStoresTest : public storetest::StoreTest {
protected:
    // City id 5 is the player's own here: a title counts towards the own bonus when its idOwner is
    // 5.
    void SetUp() override {
        StoreTest::SetUp();
        game::CityData::cityDataFull = std::make_shared<game::CityDataFull>();
        game::CityData::cityDataFull->cityId = 5;
    }
    // Fills the effect slots from the first on and leaves the others as the row has them by
    // default. A row has eight slots, so pass at most eight pairs.
    void titleRow(uint32_t id, std::vector<std::pair<uint32_t, uint32_t>> effects) {
        game::TitleOperationCfgVo row;
        row.id = id;
        // The columns are separate numbered fields; the two pointer arrays let the loop reach them
        // by index, and must name them in the same order so that a type meets its own value.
        uint32_t* types[] = {&row.effecttype1, &row.effecttype2, &row.effecttype3, &row.effecttype4,
                             &row.effecttype5, &row.effecttype6, &row.effecttype7, &row.effecttype8};
        uint32_t* values[] = {&row.effectvalue1, &row.effectvalue2, &row.effectvalue3, &row.effectvalue4,
                              &row.effectvalue5, &row.effectvalue6, &row.effectvalue7, &row.effectvalue8};
        for (size_t i = 0; i < effects.size(); ++i) {
            *types[i] = effects[i].first;
            *values[i] = effects[i].second;
        }
        store->titleoperation.add(id, row);
    }
    TitleOperationInfoData& titles = TitleOperationInfoData::getInstance();
};

TEST_F(RankingStoresTest, ATargetIsListedOnceAndTheOverviewKeepsOneLineARanking) {
    auto& ranks = RankTopListData::getInstance();
    ranks.update(line(7, 1));
    ranks.update(line(8, 2));
    auto later = line(7, 3);
    // Target 7 comes back with rank 3, behind target 8 with rank 2, yet it keeps its first place:
    // the list follows first arrival, not rank.
    ranks.update(later);
    EXPECT_EQ(ranks.list(), (Ids{7, 8}));
    EXPECT_EQ(ranks.getOne(7), later);
    // An overview sent again replaces its lines in place: kept once.
    auto lead = line(1, 101);
    auto other = line(2, 102);
    ranks.updatePage(lead);
    ranks.updatePage(other);
    ranks.updatePage(lead);
    // Another target with the same rank value 101 takes over the line of lead, so the overview
    // matches lines by nRank and not by idTarget.
    auto newLead = line(3, 101);
    ranks.updatePage(newLead);
    EXPECT_EQ(ranks.pageList(), (std::vector<RankTopListData::Line>{newLead, other}));
    ranks.removeAll();
    EXPECT_TRUE(ranks.list().empty());
    EXPECT_EQ(ranks.getOne(8), nullptr);
    EXPECT_EQ(ranks.pageList().size(), 2u) << "the overview is untouched";
    ranks.removeAllPage();
    EXPECT_TRUE(ranks.pageList().empty());
}

TEST_F(RankingStoresTest, ANewTitleTakesItsHoldersOtherTitleAway) {
    titles.update(title(12, 1));
    // Title 14 is new to the list and its holder 1 already has 12, so 12 is taken away.
    titles.update(title(14, 1));
    EXPECT_EQ(titles.list(), Ids{14});

    // Title 12 is new again and pushes out 14. Title 20 goes to holder 2, and then the listed 12
    // passes to him as well. That replacement does not run the holder rule, so he ends with both.
    titles.update(title(12, 1));
    titles.update(title(20, 2));
    titles.update(title(12, 2));
    EXPECT_EQ(titles.list(), (Ids{12, 20})) << "a listed title is replaced in place";
    EXPECT_EQ(titles.getVo(12)->idOwner, 2u);

    // The argument is a holder, not a title. Nobody is holder 9, so nothing changes; holder 2 has
    // both 12 and 20, and one call removes just the first of them.
    titles.removeOne(9);
    EXPECT_EQ(titles.list(), (Ids{12, 20}));
    titles.removeOne(2);
    EXPECT_EQ(titles.list(), Ids{20});
    EXPECT_EQ(titles.getVo(20)->getFullName(), "");
}

TEST_F(RankingStoresTest, TheOwnTitlesBonusIsTheirMatchingEffectsOver100) {
    // Two slots of one row share type 2001 and are added up: 500 + 250 = 750, over 100 gives 7.5.
    // Title 31 has the same type but belongs to 6, so its 1000 stays out.
    titleRow(30, {{2001, 500}, {7, 9}, {2001, 250}});
    titleRow(31, {{2001, 1000}});
    titles.update(title(30, 5));
    titles.update(title(31, 6));
    titles.update(title(32, 7));  // no row
    EXPECT_DOUBLE_EQ(titles.getTotalEffevtValue(2001), 7.5);
    EXPECT_DOUBLE_EQ(titles.getTotalEffevtValue(7), 0.09);
    EXPECT_DOUBLE_EQ(titles.getTotalEffevtValue(8), 0);
}

TEST_F(RankingStoresTest, ATitleRowsEffectsAreItsEightSlotsInColumnOrder) {
    // The empty pair in the third place must come back as a pair of zeros; were it skipped, the
    // later effects would move up and no longer match their columns.
    const std::vector<std::pair<uint32_t, uint32_t>> slots = {{1, 10}, {2, 20}, {0, 0},  {4, 40},
                                                              {5, 50}, {6, 60}, {7, 70}, {2001, 80}};
    titleRow(33, slots);
    const auto effects = TitleOperationInfoData::effects(*store->titleoperation.get(33));
    EXPECT_EQ(std::vector<TitleOperationInfoData::Effect>(effects.begin(), effects.end()), slots);
    titles.update(title(33, 5));
    EXPECT_DOUBLE_EQ(titles.getTotalEffevtValue(2001), 0.8) << "the last slot counts";
}

TEST_F(RankingStoresTest, SpecialItemsInTheConfiguredOrderOfTheirRankings) {
    game::SystemCommCfgVo order;
    order.id = GodWeaponData::RANK_ORDER_PARAM;
    // The parameter lists ranking types, parted by underscores, in the order wanted. Type 3 has no
    // item and is passed over, type 1 gives 100 and type 2 gives 200. Type 5 is not named, so item
    // 500 is left out, and the second item of type 1, 101, is not listed.
    order.param = "3_1_2";
    store->systemComm.add(order.id, order);
    auto& items = GodWeaponData::getInstance();
    items.update(item(500, 5));
    items.update(item(200, 2));
    items.update(item(100, 1));
    items.update(item(101, 1));
    EXPECT_EQ(items.listData(), (std::vector<int32_t>{100, 200}));

    // Both fields get values other than 0 first, so that the checks after the logout can tell a
    // reset from a field that was never set.
    items.nState = 1;
    items.nOpenTime = 99;
    storetest::logout();
    EXPECT_TRUE(items.listData().empty());
    EXPECT_EQ(items.nState, 0u);
    EXPECT_EQ(items.nOpenTime, 0u);
}

}  // namespace
