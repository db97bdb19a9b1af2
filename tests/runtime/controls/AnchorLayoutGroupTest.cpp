/*
 * Places children in an AnchorLayoutGroup through AnchorLayoutData and compares their bounds,
 * measured in the group's own space, with values worked out by hand. Data is handed over with
 * addChild or setLayoutData, validate() or a render runs the layout, and positions are read after
 * that. The tests cover edges, centres, percentages, pivots, anchoring to a sibling, measuring a
 * group that has no size set, and the errors for anchor cycles and for objects that are not
 * children.
 */
#include "runtime/controls/AnchorLayoutGroup.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/controls/PageIndicator.h"
#include "runtime/display/Quad.h"
#include "support/DisplayTestSupport.h"

using namespace rt;

namespace {

// Bounds are used instead of x and y because they take in the pivot and the size the layout gave
// the child.
Rectangle boundsIn(const DisplayObject& child, const DisplayObject& group) {
    return child.getBounds(&group);
}

}  // namespace

// With a 50 x 40 child in a 400 x 300 group, bottomRight lands at 400 - 15 - 50 = 335 and 300 - 5
// - 40 = 255. Two opposite edges set the width: 400 - 10 - 30 = 360. The centre offsets are added
// to the centred position: 175 + 10 = 185 and 130 - 20 = 110. Half of 400 gives the percent child
// its width of 200, and with no horizontal anchor it stays at x 0.
TEST(AnchorLayoutGroupTest, EdgesAndCentresPlaceChildrenInTheGroup) {
    auto group = std::make_shared<AnchorLayoutGroup>();
    group->setSize(400, 300);
    struct Case {
        AnchorLayoutData data;
        Rectangle expected;
    };
    AnchorLayoutData topLeft, bottomRight, stretched, centred, percent;
    topLeft.top = 10;
    topLeft.left = 20;
    bottomRight.bottom = 5;
    bottomRight.right = 15;
    stretched.left = 10;
    stretched.right = 30;
    stretched.top = 0;
    centred.horizontalCenter = 10;
    centred.verticalCenter = -20;
    percent.percentWidth = 50;
    percent.top = 100;
    const Case cases[] = {
        {topLeft, {20, 10, 50, 40}},   {bottomRight, {335, 255, 50, 40}}, {stretched, {10, 0, 360, 40}},
        {centred, {185, 110, 50, 40}}, {percent, {0, 100, 200, 40}},
    };
    for (const Case& c : cases) {
        auto child = group->addChild(std::make_shared<Quad>(50, 40), c.data);
        // The layout has to run before the bounds are read, as adding the child does not stand in
        // for it here.
        group->validate();
        EXPECT_EQ(boundsIn(*child, *group), c.expected) << c.expected.x << "," << c.expected.y;
        child->removeFromParent(true);
    }
}

// The pivot is the middle of the quad, so its x and y refer to that point. The layout has to add
// the pivot back to bring the right and bottom edges of the bounds, not the pivot, to the group's
// corner: 200 - 40 = 160 and 100 - 20 = 80.
TEST(AnchorLayoutGroupTest, PivotedChildIsPlacedByItsBounds) {
    auto group = std::make_shared<AnchorLayoutGroup>();
    group->setSize(200, 100);
    auto quad = std::make_shared<Quad>(40, 20);
    quad->setPivotX(20);
    quad->setPivotY(10);
    AnchorLayoutData data;
    data.right = 0;
    data.bottom = 0;
    group->addChild(quad, data);
    group->validate();
    EXPECT_EQ(boundsIn(*quad, *group), (Rectangle{160, 80, 40, 20}));
}

TEST(AnchorLayoutGroupTest, PageWithIndicatorUnderItMeasuresAndStretches) {
    // A page anchored above an indicator that stretches along the bottom.
    auto group = std::make_shared<AnchorLayoutGroup>();
    auto indicator = std::make_shared<PageIndicator>();
    indicator->setPageCount(3);
    indicator->setPadding(6);
    indicator->setGap(4);
    auto page = std::make_shared<Quad>(300, 200);
    AnchorLayoutData pageData;
    pageData.top = 0;
    pageData.left = 0;
    pageData.right = 0;
    pageData.bottom = 0;
    // The anchor is a plain pointer to a sibling. With it, bottom = 0 means no gap above the
    // indicator's top instead of the group's own bottom edge.
    pageData.bottomAnchorDisplayObject = indicator.get();
    AnchorLayoutData indicatorData;
    indicatorData.left = 0;
    indicatorData.right = 0;
    indicatorData.bottom = 0;
    // The page first, so its anchor is laid out ahead of it.
    group->addChild(page, pageData);
    group->addChild(indicator, indicatorData);
    group->validate();
    // No size was set, so the group measures itself: the width is the page's 300, the height the
    // page's 200 plus the indicator's 20, which is a symbol of 8 between paddings of 6.
    EXPECT_EQ(group->actualWidth(), 300);
    EXPECT_EQ(group->actualHeight(), 220);
    EXPECT_EQ(boundsIn(*indicator, *group), (Rectangle{0, 200, 300, 20}));
    EXPECT_EQ(boundsIn(*page, *group), (Rectangle{0, 0, 300, 200}));
    // The symbols are centred in the stretched indicator.
    EXPECT_EQ(indicator->symbols()[0]->x(), 134);

    // A child that changes size lays the group out again before drawing.
    indicator->setPadding(16);
    testsupport::renderToRecording(*group);
    // The padding of 16 makes the indicator 16 + 8 + 16 = 40 high, so the group grows to 240 while
    // the page keeps its 200.
    EXPECT_EQ(group->actualHeight(), 240);
    EXPECT_EQ(boundsIn(*page, *group).height, 200);
}

TEST(AnchorLayoutGroupTest, AnchorCycleAndForeignDataAreRefused) {
    auto group = std::make_shared<AnchorLayoutGroup>();
    auto a = group->addChild(std::make_shared<Quad>(10, 10));
    auto b = group->addChild(std::make_shared<Quad>(10, 10));
    AnchorLayoutData da, db;
    da.top = 0;
    da.topAnchorDisplayObject = b.get();
    db.top = 0;
    db.topAnchorDisplayObject = a.get();
    group->setLayoutData(a.get(), da);
    group->setLayoutData(b.get(), db);
    group->setSize(100, 100);
    // The top of a depends on b and the top of b on a, so neither can be placed first. The error
    // comes from validate(), not from setLayoutData(), which accepted both halves of the cycle.
    EXPECT_THROW(group->validate(), std::logic_error);

    auto stranger = std::make_shared<Quad>(1, 1);
    EXPECT_THROW(group->setLayoutData(stranger.get(), {}), std::invalid_argument);
    // Data goes with a removed child; an anchor that is no longer a child is ignored.
    b->removeFromParent();
    EXPECT_EQ(group->layoutData(b.get()), nullptr);
    group->invalidate();
    group->validate();
    // The data of a still names b as its anchor. Since b has left, top = 0 counts from the group's
    // own edge and the cycle is gone as well.
    EXPECT_EQ(a->y(), 0);
}
