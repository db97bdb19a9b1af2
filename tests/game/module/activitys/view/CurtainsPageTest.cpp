// The curtain strip over the sample pack: mirrored edges at both ends and
// the middle piece under them, or the edges alone on a strip too narrow.
#include <gtest/gtest.h>

#include <memory>

#include "game/module/activitys/view/ActivityListFixture.h"
#include "game/module/activitys/view/CurtainsPage.h"
#include "runtime/display/Image.h"

namespace activitytest {
namespace {

class CurtainsPageTest : public ActivityListFixture {};

TEST_F(CurtainsPageTest, TheEdgesStandAtBothEndsWithTheMiddleRunningUnderThem) {
    game::CurtainsPage strip(600);
    ASSERT_EQ(strip.numChildren(), 3);
    const auto middle = strip.getChildAt(0), left = strip.getChildAt(1), right = strip.getChildAt(2);
    const double edge = left->width();
    EXPECT_EQ(left->x(), 0);
    EXPECT_EQ(right->scaleX(), -1) << "the right edge is the left one mirrored";
    EXPECT_EQ(right->x(), 600);
    EXPECT_EQ(middle->x(), edge - game::CurtainsPage::OVERLAP);
    EXPECT_EQ(middle->x() + middle->width(), 600 - edge + game::CurtainsPage::OVERLAP);
    EXPECT_FALSE(strip.touchable());

    game::CurtainsPage narrow(edge * 2 - 1);
    EXPECT_EQ(narrow.numChildren(), 2) << "no middle piece between edges that do not fit";
}

}  // namespace
}  // namespace activitytest
