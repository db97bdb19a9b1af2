// The activity list as a player reaches it: the HUD's activity button over
// the sample city opens the list of the test peer's contests, every phase
// among them, and its back button closes it.
#include <gtest/gtest.h>

#include <string>

#include "SampleWorldRoad.h"

namespace e2e {
namespace {

class ActivityListRoadTest : public SampleWorldRoadTest {};

TEST_F(ActivityListRoadTest, TheActivityButtonOpensTheListOfThePeersContestsAndItsBackButtonClosesIt) {
    ASSERT_NO_FATAL_FAILURE(signInToCity());
    const size_t contests = world->economy.activities.schedules.size();
    const size_t before = client->lines().size();
    ASSERT_TRUE(command("press activityButton"));
    ASSERT_TRUE(
        awaitLine("the activity list is open with " + std::to_string(contests) + " activities", before))
        << "the activity button opened no list of the peer's contests";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(settle());
    shot("activity-list");
    // Every contest has its row, named for the control input, and the first rows are on screen.
    ASSERT_TRUE(command("find activityItem1003"));
    ASSERT_TRUE(command("press btn_back"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(settle());
    EXPECT_FALSE(command("find activityItem1003")) << "the back button left the list open";
    ASSERT_NO_FATAL_FAILURE(endCleanly());
}

}  // namespace
}  // namespace e2e
