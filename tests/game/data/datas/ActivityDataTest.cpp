// The activity store: schedules of the contests and the server-opening
// activities, the member ranking by place, the history periods.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/datas/ActivityData.h"

namespace {

using game::ActivityData;
using Types = std::vector<uint32_t>;

// The end time is optional. It serves to tell two schedules of the same type apart when one
// replaces the other.
std::shared_ptr<game::ActivityTimeVo> schedule(uint32_t type, uint32_t end = 0) {
    auto vo = std::make_shared<game::ActivityTimeVo>();
    vo->nType = type;
    vo->nEndTime = end;
    return vo;
}

// The begin time is the key the history is searched by; the type can differ between two periods
// that share a begin time.
std::shared_ptr<game::ActivityRankReceiveVo> period(uint32_t begin, uint32_t type = 1002) {
    auto vo = std::make_shared<game::ActivityRankReceiveVo>();
    vo->nBeginTime = begin;
    vo->nActivityType = type;
    return vo;
}

// The points fill the first part of the 64-bit value and the second stays 0; the expected values
// are built the same way.
std::shared_ptr<game::ActivityRankVo> place(uint32_t rank, uint32_t points) {
    auto vo = std::make_shared<game::ActivityRankVo>();
    vo->nRank = rank;
    vo->i64Data = game::UInt64(points, 0);
    return vo;
}

class ActivityDataTest : public storetest::StoreTest {
protected:
    ActivityData& activities = ActivityData::getInstance();
};

TEST_F(ActivityDataTest, ContestsAndServerOpeningActivitiesAreListedApart) {
    // Types 1001, 1009 and 6000 turn up in neither list, while 1005 is given twice to check
    // replacement: its end time goes from 1 to 2 and it is still listed once, last among the
    // contests.
    activities.addTimeVos({schedule(1002), schedule(1001), schedule(1008), schedule(1009), schedule(6000),
                           schedule(6001), schedule(1005, 1), schedule(1005, 2)});
    EXPECT_EQ(activities.indexs(), (Types{1002, 1008, 1005}));
    EXPECT_EQ(activities.indexsOpenService(), Types{6001});
    EXPECT_EQ(activities.getActiviTime(1005)->nEndTime, 2u) << "replaced at the first one's place";
    EXPECT_EQ(activities.getActiviTime(6001), nullptr) << "each look-up sees its own list";
    EXPECT_NE(activities.getActiviOpenTime(6001), nullptr);

    // Removal goes by type, since these are new objects and not the stored ones. One call takes
    // 1008 from the contests and 6001 from the other list, and passes over type 4, which was not
    // added.
    activities.removeTimeVos({schedule(1008), schedule(6001), schedule(4)});
    EXPECT_EQ(activities.indexs(), (Types{1002, 1005}));
    EXPECT_TRUE(activities.indexsOpenService().empty());
}

TEST_F(ActivityDataTest, APlaceOfTheMemberRankingIsListedOnceWithItsLatestLine) {
    // Places are listed in order of arrival, not sorted: 3 comes before 1, and its second line
    // changes the points from 10 to 20 without moving it.
    activities.updateAllianceRank(place(3, 10));
    activities.updateAllianceRank(place(1, 50));
    activities.updateAllianceRank(place(3, 20));
    EXPECT_EQ(activities.activityRank(), (Types{3, 1}));
    EXPECT_EQ(activities.getAllianceRankVo(3)->i64Data, game::UInt64(20, 0));
    activities.clearAllianceRank();
    EXPECT_TRUE(activities.activityRank().empty());
    EXPECT_EQ(activities.getAllianceRankVo(1), nullptr);
}

TEST_F(ActivityDataTest, HistoryPeriodsAreLookedUpByBeginTimeTheLatestFirst) {
    // Both periods begin at 500. The pointers are kept so that the look-up can be checked for
    // which of the two it returns.
    auto older = period(500);
    auto newer = period(500, 1003);
    // Of the four added, the periods at 1000 and both at 500 are kept. A shared begin time
    // replaces nothing in the list; it just decides which period the look-up finds.
    activities.addActivityRankdate(period(1000));
    activities.addActivityRankdate(older);
    activities.addActivityRankdate(period(0));
    activities.addActivityRankdate(newer);
    EXPECT_EQ(activities.getAllRankList().size(), 3u) << "a period beginning at 0 does not exist";
    EXPECT_EQ(activities.getRankdateList(500), newer);
    EXPECT_EQ(activities.getRankdateList(7), nullptr);
    activities.clearHistoryList();
    EXPECT_TRUE(activities.getAllRankList().empty());
}

TEST_F(ActivityDataTest, LogoutEndsTheWalkAndForgetsEverythingOfTheAccount) {
    // Each part of the store is filled before the logout, so an empty result afterwards shows a
    // reset and not a value that was never set.
    activities.addTimeVo(schedule(1002));
    activities.addActivityDefail(std::make_shared<game::ActivityInfoReceiveVo>());
    activities.updateAllianceRank(place(1, 1));
    activities.addActivityRankdate(period(9));
    activities.CurrentHistoryRankdate(period(9));
    activities.AllianceTreerankdata = period(9);
    activities.AllianceRankdata = period(9);
    // Any value other than -1 would do here, as -1 is what the logout has to restore.
    activities.HaveRequst = 2;
    storetest::logout();
    EXPECT_EQ(activities.HaveRequst, -1);
    EXPECT_TRUE(activities.indexs().empty());
    EXPECT_EQ(activities.getActivityDefail(), nullptr);
    EXPECT_TRUE(activities.activityRank().empty());
    EXPECT_TRUE(activities.getAllRankList().empty());
    EXPECT_EQ(activities.GetCurrentHistoryRankdate(), nullptr);
    EXPECT_EQ(activities.AllianceTreerankdata, nullptr);
    EXPECT_EQ(activities.AllianceRankdata, nullptr);
}

}  // namespace
