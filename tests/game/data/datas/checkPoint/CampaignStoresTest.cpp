// The campaign's stage progress and the battle results waiting to be seen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/FreshStores.h"
#include "game/data/StoreTestSupport.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/interfaces/ICheckPointResultData.h"

namespace {

using game::CheckPointData;
using game::CheckPointPassVo;
using game::CheckPointWarData;
using game::CheckPointWarReceiveVo;

// Exercises two campaign singletons: stage progress keyed by stage id, and battle results keyed by
// a string of stage and time. Progress keeps the records it is given, so a caller may change one
// in place and report it again. Results also notify views, and a counting view registered by the
// fixture shows which calls do so. Logout has to empty both stores.
std::shared_ptr<CheckPointPassVo> stage(uint32_t id, uint32_t passed) {
    auto vo = std::make_shared<CheckPointPassVo>();
    vo->nPassID = id;
    vo->sPassed = passed;
    return vo;
}
std::shared_ptr<CheckPointWarReceiveVo> result(uint32_t stageId, uint32_t time) {
    auto vo = std::make_shared<CheckPointWarReceiveVo>();
    vo->nPassType = stageId;
    vo->nFightTime = time;
    return vo;
}

// Counts the notifications, so a test can tell a silent change from an announced one.
struct ReportViews : game::ICheckPointResultData {
    int told = 0;
    void updateCheckPointResultData() override { ++told; }
};

class CampaignStoresTest : public storetest::StoreTest {
protected:
    // The constructor body runs after all members are built, so the view already exists when its
    // address is registered.
    CampaignStoresTest() { game::InterFaceManager::getInstance().add(&views); }

    storetest::FreshStores<CheckPointData, CheckPointWarData> fresh;
    // Declared after the fresh stores and so destroyed before them.
    ReportViews views;  // leaves the registry as it goes
    CheckPointData& progress = CheckPointData::getInstance();
    CheckPointWarData& results = CheckPointWarData::getInstance();
};

TEST_F(CampaignStoresTest, AStageReportedAgainKeepsItsPlaceAndTellsWhetherItIsPassed) {
    const auto first = stage(1001, 0);
    progress.updateNewCheckPoint(first);
    progress.updateNewCheckPoint(stage(1002, 1));
    // Store and test share this object, so the change is visible before the second report. That
    // report must find the stage by id and not list it twice.
    first->sPassed = 1;  // the reader refills the held state in place
    progress.updateNewCheckPoint(first);
    EXPECT_EQ(progress.checkPointCompleteList(), (std::vector<uint32_t>{1001, 1002}));
    EXPECT_EQ(progress.getOne(1001), first);
    EXPECT_EQ(progress.getOne(1003), nullptr);

    struct Case {
        uint32_t id;
        bool passed;
    };
    // Only the value 1 counts as passed. A stage with 2 is not passed, and neither is 1003, which
    // was never reported.
    progress.updateNewCheckPoint(stage(2001, 2));
    for (const Case& c : {Case{1001, true}, Case{1002, true}, Case{2001, false}, Case{1003, false}})
        EXPECT_EQ(progress.judgeCheckPointBo(c.id), c.passed) << c.id;
}

TEST_F(CampaignStoresTest, ResultsAreKeyedByStageAndBattleTimeAndLeaveOneByOne) {
    // The key joins stage id and battle time with an ampersand, so two battles on one stage stay
    // apart unless their times are equal.
    EXPECT_EQ(result(1005, 1700000000)->key(), "1005&1700000000");
    results.updateWar(result(1005, 100));
    results.updateWar(result(1005, 200));  // the same stage at another time: a second report
    const auto again = result(1005, 100);
    results.updateWar(again);  // stage and time repeated: replaced
    EXPECT_EQ(results.warList(), (std::vector<std::string>{"1005&100", "1005&200"}));
    EXPECT_EQ(results.getOneVo("1005&100"), again);
    EXPECT_EQ(views.told, 0) << "storing tells nobody";

    // The record passed in is a new object. Removal rebuilds its key, "1005&100", and finds the
    // stored result by that.
    results.removeOne(*result(1005, 100));
    EXPECT_EQ(results.warList(), (std::vector<std::string>{"1005&200"}));
    EXPECT_EQ(results.getOneVo("1005&100"), nullptr);
    EXPECT_EQ(views.told, 1);
    // The notification does not depend on whether something was removed, so a view may be told
    // when the list is unchanged.
    results.removeOne(*result(3003, 1));  // not held: the views are still told
    EXPECT_EQ(results.warList().size(), 1u);
    EXPECT_EQ(views.told, 2);
}

TEST_F(CampaignStoresTest, LogoutEmptiesBothStoresAndForgetsTheProgressWasAskedFor) {
    progress.updateNewCheckPoint(stage(1001, 1));
    // The flag is set by hand so that the check after logout proves a reset and not merely the
    // initial value.
    progress.initQuest = true;
    results.updateWar(result(1001, 5));
    storetest::logout();
    EXPECT_TRUE(progress.checkPointCompleteList().empty());
    EXPECT_EQ(progress.getOne(1001), nullptr);
    EXPECT_FALSE(progress.judgeCheckPointBo(1001));
    EXPECT_FALSE(progress.initQuest) << "the next login's book asks again";
    EXPECT_TRUE(results.warList().empty());
    EXPECT_EQ(results.getOneVo("1001&5"), nullptr);
}

}  // namespace
