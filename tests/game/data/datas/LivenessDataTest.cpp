// The day's activity points with their rewards, and the small daily stores
// beside them: the free-gold goals and the completed tasks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/StoreTestSupport.h"
#include "game/data/datas/LivenessData.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/module/task/data/TaskCompleteData.h"

namespace {

using game::LivenessData;

// Builds a small activity table and checks how the store turns it, together with the points and
// claims of the day, into reward lists, a maximum and a badge count. Table data and account data
// are kept apart: the reward list is built from the rows and survives logout, while points, claims
// and progress do not. The last test covers two simple list stores that differ in how they treat
// duplicates.
class LivenessDataTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Rewards of 20, 40 and 60 points (numbered by index, not id), and two activities.
        row(1, 3, 0, 2, 60);
        row(2, 1, 0, 2, 20);
        row(3, 2, 0, 2, 40);
        row(4, 2, 7, 3, 5, 4);
        row(5, 1, 8, 3, 10, 2);
        // This row has configType 1. It appears in the activity list, but its 1000 times 1000 must
        // stay out of the maximum, which is 40 from the two rows before it.
        row(6, 9, 0, 1, 1000, 1000);
    }
    void row(uint32_t id, uint32_t index, uint32_t type, uint32_t configType, uint32_t point,
             uint32_t max = 0) {
        game::LivenessCfgVo vo;
        vo.id = id;
        vo.index = index;
        vo.type = type;
        vo.configType = configType;
        vo.point = point;
        vo.max = max;
        store->liveness.add(id, vo);
    }
    static std::vector<uint32_t> ids(const std::vector<LivenessData::Row>& rows) {
        std::vector<uint32_t> out;
        for (const auto& r : rows) out.push_back(r->id);
        return out;
    }
    LivenessData& liveness = LivenessData::getInstance();
};

// Ids and indexes differ on purpose. Rewards 2, 3, 1 have indexes 1, 2, 3, and activities 5, 4, 6
// have indexes 1, 2, 9, so sorting by id would fail both checks.
TEST_F(LivenessDataTest, RewardsAndActivitiesComeFromTheTableInIndexOrder) {
    EXPECT_EQ(ids(liveness.getItemList()), (std::vector<uint32_t>{2, 3, 1}));
    EXPECT_EQ(&liveness.getItemList(), &liveness.getItemList()) << "built once";
    EXPECT_EQ(ids(liveness.listData()), (std::vector<uint32_t>{5, 4, 6}));
    EXPECT_EQ(liveness.getMax(), 5u * 4 + 10 * 2 + 20 * 0 + 40 * 0 + 60 * 0) << "limit rows do not count";
}

TEST_F(LivenessDataTest, RewardsReachedAndNotClaimed) {
    struct Case {
        uint32_t points, claimed, tips;
    } cases[] = {{45, 1, 1}, {45, 3, 0}, {10, 0, 0}, {10, 7, 0}, {60, 2, 2}, {100, 0, 3}};
    for (const Case& c : cases) {
        liveness.currentPoint = c.points;
        liveness.stateNum = c.claimed;
        EXPECT_EQ(liveness.getGameTips(), c.tips) << c.points << " points, claimed " << c.claimed;
    }
    liveness.stateNum = 1;
    // Positions count from 1, so 1 reads the lowest bit. Zero, negative and far too large
    // positions give 0.
    EXPECT_EQ(liveness.getState(0), 0u);
    EXPECT_EQ(liveness.getState(-1), 0u);
    EXPECT_EQ(liveness.getState(1), 1u);
    EXPECT_EQ(liveness.getState(2), 0u);
    EXPECT_EQ(liveness.getState(40), 0u);
}

TEST_F(LivenessDataTest, ProgressOfAKindIsChangedInPlace) {
    auto first = std::make_shared<game::LivenessVo>();
    first->livenessTypeID = 7;
    first->nCount = 1;
    liveness.updateLiveness(first);
    auto later = std::make_shared<game::LivenessVo>();
    later->livenessTypeID = 7;
    later->nCount = 3;
    // The new count is copied into the record already stored, unlike a store that exchanges the
    // pointer, so the first object must show 3.
    liveness.updateLiveness(later);
    EXPECT_EQ(liveness.livenessList().size(), 1u);
    EXPECT_EQ(first->nCount, 3u) << "a view holding the record sees the count";
    EXPECT_EQ(liveness.getOne(8), nullptr);
}

TEST_F(LivenessDataTest, LogoutEmptiesTheDaysStateButKeepsTheRewardList) {
    liveness.currentPoint = 45;
    liveness.stateNum = 1;
    liveness.lastTime = 99;
    liveness.updateLiveness(std::make_shared<game::LivenessVo>());
    // The address is taken before logout to show that the list is kept as it is, not built anew
    // with equal content.
    const auto* rewards = &liveness.getItemList();
    storetest::logout();
    EXPECT_EQ(liveness.getGameTips(), 0u) << "no badge from the earlier account";
    EXPECT_EQ(liveness.lastTime, 0u);
    EXPECT_TRUE(liveness.livenessList().empty());
    EXPECT_EQ(&liveness.getItemList(), rewards);
    EXPECT_EQ(liveness.getItemList().size(), 3u);
}

TEST_F(LivenessDataTest, FreeGoldGoalsAndCompletedTasks) {
    auto& gold = game::FreeGoldData::getInstance();
    // Type 4 comes twice but is listed once, at its first place.
    for (uint32_t type : {4u, 2u, 4u}) {
        auto vo = std::make_shared<game::FreeGoldVo>();
        vo->sType = type;
        gold.update(vo);
    }
    EXPECT_EQ(gold.listData(), (std::vector<uint32_t>{4, 2}));
    EXPECT_NE(gold.getOne(2), nullptr);

    auto& tasks = game::TaskCompleteData::getInstance();
    tasks.updataCompleteData(11);
    tasks.updataCompleteData(11);
    EXPECT_EQ(tasks.completeList(), (std::vector<uint32_t>{11, 11})) << "no duplicate test";

    storetest::logout();
    EXPECT_TRUE(gold.listData().empty());
    EXPECT_TRUE(tasks.completeList().empty());
}

}  // namespace
