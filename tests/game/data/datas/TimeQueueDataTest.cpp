// The time-queue store: the help rule, the queries by type, id and target,
// the shortest job, the free queue places, the icons and the time arithmetic.
#include <gtest/gtest.h>

#include "game/data/StoreTestSupport.h"
#include "game/data/TimeQueueSubType.h"
#include "game/data/TimeQueueType.h"

namespace {

using game::TimeQueueData;
using game::TimeQueueVo;
using game::UInt64;

// Feeds small hand-made job lists to the time-queue singleton and checks what its queries answer.
// The builder fills one job with plain numbers. Each test that needs jobs hands a whole list to
// setTimeList, which replaces the one before, and then asks by type, id or target. The arithmetic
// and help tests work on single jobs without the store, and the icon test reads static tables. The
// store is shared between tests, so the null list expected before the first reply depends on the
// fixture starting from a fresh state.
std::shared_ptr<TimeQueueVo> job(uint32_t id, uint32_t type, uint32_t start = 0, int32_t end = 0,
                                 int32_t speedUp = 0, uint32_t target = 0, uint32_t subType = 0) {
    auto vo = std::make_shared<TimeQueueVo>();
    vo->id = UInt64(id, 0);
    vo->targetId = UInt64(target, 0);
    vo->type = type;
    vo->subType = subType;
    vo->startTime = start;
    vo->endTime = end;
    vo->speedUpTime = speedUp;
    return vo;
}

class TimeQueueDataTest : public storetest::StoreTest {
protected:
    TimeQueueData& queues = TimeQueueData::getInstance();
};

// The value 0 reads back as 0 for types 1, 2 and 7 and as HELP_IMPOSSIBLE for the other types up
// to 8. The value 1 is kept whatever the type, so the rule touches only the waiting state.
TEST_F(TimeQueueDataTest, OnlyBuildingResearchAndRecoveryJobsCanWaitForHelp) {
    for (uint32_t type = 1; type <= 8; ++type) {
        TimeQueueVo vo;
        vo.type = type;
        vo.setIsUseHelp(0);
        const bool helpable = type == 1 || type == 2 || type == 7;
        EXPECT_EQ(vo.isUseHelp(), helpable ? 0u : TimeQueueVo::HELP_IMPOSSIBLE) << type;
        vo.setIsUseHelp(1);
        EXPECT_EQ(vo.isUseHelp(), 1u) << type;
    }
}

// The job runs from 1000 to 1600 with 100 seconds of speed-up, so it really ends at 1500.
// Remaining time is end minus speed-up minus now, and elapsed time is now minus start plus
// speed-up. At 1200 that gives 300 and 300.
TEST_F(TimeQueueDataTest, TimeArithmeticOfAJob) {
    const auto vo = job(1, 1, 1000, 1600, 100);
    struct Case {
        int64_t now, remaining, elapsed;
    };
    // Remaining and elapsed add up to the full 600 in every row. Remaining time is not cut off at
    // zero: at 1700 it is -200, so callers must expect negative values for a finished job.
    const Case cases[] = {
        {1000, 500, 100}, {1200, 300, 300}, {1500, 0, 600}, {1700, -200, 800}, {900, 600, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(vo->remainingTime(c.now), c.remaining) << c.now;
        EXPECT_EQ(vo->elapsedTime(c.now), c.elapsed) << c.now;
    }
    EXPECT_EQ(vo->totalTime(), 600);
    EXPECT_EQ(job(2, 1, 1000, 900)->totalTime(), 0) << "ends before it starts";
    // In 32-bit unsigned arithmetic 2000000000 - 4000000000 would wrap round to 2294967296, a huge
    // length. The expected 0 needs a wider signed type or a comparison before the subtraction.
    EXPECT_EQ(job(3, 1, 4000000000u, 2000000000)->totalTime(), 0) << "unsigned start, signed end";
    // The speed-up counts here too: (1600 - 100) * 1000 milliseconds. The effective length below
    // is likewise 600 - 100 = 500, while totalTime leaves the speed-up out.
    EXPECT_EQ(vo->completionMillis(), 1500000);
    EXPECT_EQ(vo->effectiveLength(), 500);

    setNow(1200);
    EXPECT_EQ(TimeQueueVo::now(), 1200);
    EXPECT_EQ(vo->remainingTime(TimeQueueVo::now()), 300);
    // 1999 ms after 1200 is 1201.999, which counts as second 1201, so 1500 - 1201 leaves 299.
    // Rounding to the nearest second would give 298.
    rt::Clock::advanceMs(1999);  // the server clock moves on with the frame clock
    EXPECT_EQ(vo->remainingTime(TimeQueueVo::now()), 299);
}

// The list pointer is null until a first list is set, so each query has to cope with that: counts
// give 0, lookups give null, and the collection comes back empty.
TEST_F(TimeQueueDataTest, BeforeTheFirstListEveryQueryAnswersWithNothing) {
    EXPECT_EQ(queues.timeList(), nullptr);
    EXPECT_EQ(queues.isHaveQueue(), 0u);
    EXPECT_EQ(queues.getQueueDataById(UInt64(1, 0)), nullptr);
    EXPECT_EQ(queues.getQueueDataByTargetId(UInt64(1, 0)), nullptr);
    EXPECT_FALSE(queues.getQBTAC(1));
    EXPECT_TRUE(queues.getQueueByTypes().empty());
    EXPECT_EQ(queues.getTimelastByType(), nullptr);
    EXPECT_FALSE(queues.isHaveQueueId(UInt64(1, 0)));
    EXPECT_EQ(queues.getQueueMarchNumb(), 0u);
}

// Types 1 and 5 both have two jobs, and target 70 belongs to one of each, so a lookup that ignored
// the type would return the wrong job.
TEST_F(TimeQueueDataTest, QueriesByTypeIdAndTarget) {
    queues.setTimeList({job(1, 5, 0, 0, 0, 70, 23), job(2, 1, 0, 0, 0, 70, 11), job(3, 1, 0, 0, 0, 80, 12),
                        job(4, 5, 0, 0, 0, 90, 24), job(5, 4)});
    EXPECT_EQ(queues.isHaveQueue(), 2u);
    EXPECT_EQ(queues.isHaveQueue(4), 1u);
    EXPECT_EQ(queues.getQueueMarchNumb(), 2u);
    EXPECT_TRUE(queues.getQBTAC(1));
    EXPECT_FALSE(queues.getQBTAC(1, 3));
    EXPECT_EQ(queues.getQueueDataById(UInt64(3, 0))->type, 1u);
    // Only the second half of the id differs from job 3, so comparing the first halves alone would
    // find a job here.
    EXPECT_EQ(queues.getQueueDataById(UInt64(3, 1)), nullptr) << "ids compare as 64-bit values";

    EXPECT_EQ(queues.getQueueDataByTargetId(UInt64(70, 0))->id, UInt64(1, 0)) << "marches by default";
    EXPECT_EQ(queues.getQueueDataByTargetId(UInt64(70, 0), 1)->id, UInt64(2, 0));
    // Target 80 exists, but its job is of type 1. Type and target must both match.
    EXPECT_EQ(queues.getQueueDataByTargetId(UInt64(80, 0), 5), nullptr);

    EXPECT_EQ(queues.getQueueByTypes(1).size(), 2u);
    EXPECT_EQ(queues.getQueueByTypes(1, 12).size(), 1u);
    // Job 1 is also of type 5 and stands earlier, but its subtype is 23, so the subtype filter
    // passes over it. Without a subtype the first job of the type in list order is returned.
    EXPECT_EQ(queues.getQueueByType(5, 24)->id, UInt64(4, 0));
    EXPECT_EQ(queues.getQueueByType(5)->id, UInt64(1, 0));
    EXPECT_EQ(queues.getQueueByType(6), nullptr);

    EXPECT_TRUE(queues.isHaveQueueId(UInt64(90, 0)));
    EXPECT_FALSE(queues.isHaveQueueId(UInt64(3, 0))) << "a job's own id is no target";
}

TEST_F(TimeQueueDataTest, TheJobOfATypeThatEndsSoonest) {
    struct Case {
        uint32_t firstStart;
        int32_t firstEnd;
        uint32_t secondStart;
        int32_t secondEnd, firstSpeedUp;
        uint32_t expected;  // id
    };
    // In the third row job 1 ends at 1400 - 100 = 1300, before 1350. In the fourth, job 1 lasts
    // 1200 seconds and job 2 only 200, yet job 1 ends first, so it is the end that counts and not
    // the length.
    const Case cases[] = {
        {1000, 1300, 1000, 1100, 0, 2},
        {1000, 1100, 1000, 1100, 0, 1},    // the first of equal ends
        {1000, 1400, 1000, 1350, 100, 1},  // speed-ups bring an end forward
        // A long job started early ends before a short one started late.
        {0, 1200, 1100, 1300, 0, 1},
        {1000, 1000, 1000, 1500, 0, 1},  // a job of no length ends at once
    };
    for (const auto& c : cases) {
        // Job 9 ends at 1, sooner than both others, but is of type 1. It would win every row if
        // the type were not checked.
        queues.setTimeList({job(1, 2, c.firstStart, c.firstEnd, c.firstSpeedUp), job(9, 1, 0, 1),
                            job(2, 2, c.secondStart, c.secondEnd)});
        EXPECT_EQ(queues.getTimelastByType(2)->id, UInt64(c.expected, 0))
            << c.firstStart << "-" << c.firstEnd << " / " << c.secondStart << "-" << c.secondEnd;
    }
    EXPECT_EQ(queues.getTimelastByType(4), nullptr);
}

TEST_F(TimeQueueDataTest, FreeQueuePlacesNeverCountBelowZero) {
    game::CityData::player = std::make_shared<game::PlayerVo>();  // no VIP: one queue of each
    queues.setTimeList({});
    EXPECT_EQ(queues.needShake(), 3u);
    // Each queue is cut off at zero before the sum. The two type 1 jobs give 0 instead of -1, the
    // type 4 job fills its queue, and the one idle queue leaves 1. Adding the raw differences
    // would give 0.
    queues.setTimeList({job(1, 1), job(2, 1), job(3, 4)});
    EXPECT_EQ(queues.needShake(), 1u) << "two building jobs in one queue count 0, not -1";
}

// A null list means none has been set yet, while logout leaves a list with no jobs. Code that
// tests only for null therefore sees a difference between the two.
TEST_F(TimeQueueDataTest, LogoutLeavesAnEmptyListNotAnAbsentOne) {
    queues.setTimeList({job(1, 1)});
    storetest::logout();
    ASSERT_NE(queues.timeList(), nullptr);
    EXPECT_TRUE(queues.timeList()->empty());
}

TEST_F(TimeQueueDataTest, IconsOfTypesAndSubTypes) {
    const std::pair<uint32_t, const char*> types[] = {{1, "timeline/11.img"},
                                                      {2, "timeline/21.img"},
                                                      {3, "timeline/1.img"},
                                                      {4, "timeline/7.img"},
                                                      {5, "timeline/23.img"},
                                                      {6, "timeline/27.img"},
                                                      {7, "timeline/17.img"},
                                                      {8, ""},
                                                      {0, ""},
                                                      {9, ""}};
    for (auto [type, url] : types) EXPECT_EQ(game::TimeQueueType::imgUrl(type), url) << type;
    // Subtypes share the pictures of their job types: 16 shows the picture of type 1, 19 that of
    // type 7 and 22 that of type 2. Subtype 0 gives the same picture as 1, and 40 the same as 27.
    const std::pair<uint32_t, const char*> subTypes[] = {
        {0, "timeline/1.img"},   {1, "timeline/1.img"},   {5, "timeline/3.img"},   {9, "timeline/8.img"},
        {16, "timeline/11.img"}, {19, "timeline/17.img"}, {22, "timeline/21.img"}, {26, "timeline/23.img"},
        {27, "timeline/27.img"}, {40, "timeline/27.img"},
    };
    for (auto [subType, url] : subTypes) EXPECT_EQ(game::TimeQueueSubType::imgUrl(subType), url) << subType;
}

}  // namespace
