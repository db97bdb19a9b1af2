/*
 * Tests what a single display object does with its transform: bounds, sizes, conversion between
 * coordinate spaces, hit tests, named properties and drawing. A table of transforms runs through
 * one shared test body, and the other tests build small trees by hand. Hit tests start at a
 * container, which moves the point into each child's space, so they check the inverse transform as
 * well. The drawing tests render a tree into a recording and compare its calls, vertices and
 * colours with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "support/DisplayTestSupport.h"

namespace {

using rt::DisplayObject;
using rt::Point;
using rt::Quad;
using rt::Rectangle;
using rt::Sprite;
using testsupport::RecordingRenderSupport;

constexpr double pi = std::numbers::pi;
// Used for single points. Rectangles get the looser default of expectRectNear.
constexpr double eps = 1e-9;

// Compares each field by absolute difference. A failure names a line in here, not the line of the
// caller.
void expectRectNear(const Rectangle& actual, const Rectangle& expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// A 100 x 50 quad in a root sprite, transformed by each case.
struct TransformCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must not repeat.
    const char* name;
    // Runs on a new quad that is already in its parent.
    std::function<void(Quad&)> setup;
    // The upright box around the transformed quad. Its size is also what width() and height() must
    // report.
    Rectangle boundsInParent;
    Point hitInParent;
    // In the skew cases this point lies inside the bounds but outside the slanted shape, so a hit
    // test that looked only at the bounds would fail.
    Point missInParent;
};

class TransformedQuad : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformedQuad, BoundsAndHitTests) {
    const auto& c = GetParam();
    auto root = std::make_shared<Sprite>();
    auto q = root->addChild(std::make_shared<Quad>(100, 50));
    c.setup(*q);

    expectRectNear(q->getBounds(root.get()), c.boundsInParent);
    // Width is measured in the parent's space: a quad 100 wide and 50 high that is turned by a
    // quarter reports 50.
    EXPECT_NEAR(q->width(), c.boundsInParent.width, 1e-6);
    EXPECT_NEAR(q->height(), c.boundsInParent.height, 1e-6);
    // The root has no transform and no parent, so its space is also the global one. That is why
    // the same point can go to globalToLocal below.
    EXPECT_EQ(root->hitTest(c.hitInParent), q.get());
    EXPECT_EQ(root->hitTest(c.missInParent), nullptr);
    // The point maps back and forth between the spaces.
    Point local = q->globalToLocal(c.hitInParent);
    Point back = q->localToGlobal(local);
    EXPECT_NEAR(back.x, c.hitInParent.x, 1e-9);
    EXPECT_NEAR(back.y, c.hitInParent.y, 1e-9);
    // An object's own hitTest takes a point in its local space, so the converted point is used
    // here.
    EXPECT_EQ(q->hitTest(local), q.get());
}

// Sine and cosine of 45 degrees, about 0.7071.
const double s45 = std::sqrt(0.5);

// Positions are where the pivot lands, and y grows downwards. For "rotatedQuarter" a local (x, y)
// goes to (100 - y, x), so the quad covers 50 to 100 across and 0 to 100 down. For
// "pivotRotatedHalf" the local corner (0, 50) lies at (-100, 50) from the pivot; the half turn
// makes that (100, -50), which ends at (200, 50). For "skewX" the lower left corner moves to about
// (-35.4, 35.4), so the box gets wider and lower. The last argument names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformedQuad,
    ::testing::Values(
        TransformCase{
            "plain", [](Quad& q) { q.setX(10), q.setY(20); }, {10, 20, 100, 50}, {15, 25}, {111, 25}},
        TransformCase{"scaled",
                      [](Quad& q) { q.setX(10), q.setY(20), q.setScaleX(2), q.setScaleY(0.5); },
                      {10, 20, 200, 25},
                      {205, 40},
                      {15, 46}},
        TransformCase{"mirroredX",
                      [](Quad& q) { q.setX(110), q.setY(20), q.setScaleX(-1); },
                      {10, 20, 100, 50},
                      {105, 25},
                      {111, 25}},
        TransformCase{"mirroredBoth",
                      [](Quad& q) { q.setX(110), q.setY(70), q.setScaleX(-1), q.setScaleY(-1); },
                      {10, 20, 100, 50},
                      {12, 22},
                      {9, 22}},
        TransformCase{"rotatedQuarter",
                      [](Quad& q) { q.setX(100), q.setRotation(pi / 2); },
                      {50, 0, 50, 100},
                      {75, 50},
                      {45, 50}},
        TransformCase{"pivotCentred",
                      [](Quad& q) { q.setX(100), q.setY(100), q.setPivotX(50), q.setPivotY(25); },
                      {50, 75, 100, 50},
                      {52, 77},
                      {48, 77}},
        TransformCase{
            "pivotRotatedHalf",
            [](Quad& q) { q.setX(100), q.setY(100), q.setPivotX(100), q.setPivotY(0), q.setRotation(pi); },
            {100, 50, 100, 50},
            {190, 95},
            {95, 95}},
        TransformCase{"skewX",
                      [](Quad& q) { q.setSkewX(pi / 4); },
                      {-50 * s45, 0, 100 + 50 * s45, 50 * s45},
                      {50, 10},
                      {-30, 5}},
        TransformCase{"skewY",
                      [](Quad& q) { q.setSkewY(pi / 4); },
                      {0, 0, 100 * s45, 100 * s45 + 50},
                      {35, 60},
                      {35, 10}},
        TransformCase{"scaledAndRotated",
                      [](Quad& q) { q.setScaleX(2), q.setRotation(-pi / 2), q.setY(200); },
                      {0, 0, 50, 200},
                      {25, 100},
                      {55, 100}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

// The child's origin in the root is 10 + 2 * 5 = 20 on both axes, and its size of 10 doubles to
// 20.
TEST(DisplayObject, TransformsBetweenNestedSpaces) {
    auto root = std::make_shared<Sprite>();
    auto parent = root->addChild(std::make_shared<Sprite>());
    parent->setX(10);
    parent->setY(10);
    parent->setScaleX(2);
    parent->setScaleY(2);
    auto child = parent->addChild(std::make_shared<Quad>(10, 10));
    child->setX(5);
    child->setY(5);
    auto sibling = root->addChild(std::make_shared<Sprite>());
    sibling->setX(100);

    // A null target gives the bounds in the space of the top of the tree.
    expectRectNear(child->getBounds(nullptr), {20, 20, 20, 20});
    // The sibling's origin is at x 100, so 20 becomes -80.
    expectRectNear(child->getBounds(sibling.get()), {-80, 20, 20, 20});
    // A container's bounds come from its children. They start at 20, where the child is, and not
    // at the parent's own position of 10.
    expectRectNear(parent->getBounds(root.get()), {20, 20, 20, 20});
    // Neither object contains the other, so the way leads up to their common ancestor and down
    // again through the inverse.
    Point inSibling = child->getTransformationMatrix(sibling.get()).transform(0, 0);
    EXPECT_NEAR(inSibling.x, -80, eps);
    EXPECT_NEAR(inSibling.y, 20, eps);
    // From an ancestor down into its descendant.
    Point inChild = root->getTransformationMatrix(child.get()).transform(20, 20);
    // Going down undoes each step: (20 - 10) / 2 - 5 = 0.
    EXPECT_NEAR(inChild.x, 0, eps);
    EXPECT_NEAR(inChild.y, 0, eps);

    auto stranger = std::make_shared<Quad>(1, 1);
    // Without a common ancestor there is no path between the two spaces.
    EXPECT_THROW(child->getTransformationMatrix(stranger.get()), std::invalid_argument);
}

TEST(DisplayObject, SizeSettersScaleAndKeepMirroring) {
    struct Case {
        const char* name;
        double scaleX, rotation, setWidthTo, expectScaleX, expectWidth;
    };
    // At a scale of -2 the quad shows 200 wide; asking for 50 leaves a quarter of that scale,
    // -0.5, with the sign kept. At a scale of 0 the shown width is 0 and gives no ratio, so the
    // new scale has to come from the unscaled width: 30 / 100 = 0.3.
    const Case cases[] = {
        {"plain", 1, 0, 50, 0.5, 50},
        {"mirrored", -2, 0, 50, -0.5, 50},
        {"from zero", 0, 0, 30, 0.3, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<Sprite>();
        auto q = root->addChild(std::make_shared<Quad>(100, 10));
        q->setScaleX(c.scaleX);
        q->setRotation(c.rotation);
        q->setWidth(c.setWidthTo);
        EXPECT_NEAR(q->scaleX(), c.expectScaleX, 1e-9);
        EXPECT_NEAR(q->width(), c.expectWidth, 1e-9);
    }
    // An empty object cannot be scaled to a size.
    auto empty = std::make_shared<Sprite>();
    empty->setWidth(10);
    // Dividing 10 by a width of 0 would give an infinite scale, so the setter leaves the scale
    // alone.
    EXPECT_EQ(empty->scaleX(), 1);
}

// Both quads cover the same area, so the result tells which of them took the touch. The one added
// last lies on top.
TEST(DisplayObject, HitTestsSkipInvisibleAndUntouchableAndRespectClipping) {
    auto root = std::make_shared<Sprite>();
    auto below = root->addChild(std::make_shared<Quad>(100, 100));
    auto above = root->addChild(std::make_shared<Quad>(100, 100));
    EXPECT_EQ(root->hitTest({50, 50}), above.get());
    above->setVisible(false);
    // The touch falls through to the quad below and is not lost.
    EXPECT_EQ(root->hitTest({50, 50}), below.get());
    above->setVisible(true);
    above->setTouchable(false);
    EXPECT_EQ(root->hitTest({50, 50}), below.get());
    // An alpha of 0 still takes touches (an invisible hit area).
    above->setTouchable(true);
    above->setAlpha(0);
    EXPECT_EQ(root->hitTest({50, 50}), above.get());
    // Turning touch off on a container closes its whole subtree, even though both children still
    // accept touches.
    root->setTouchable(false);
    EXPECT_EQ(root->hitTest({50, 50}), nullptr);

    auto clipped = std::make_shared<Sprite>();
    auto content = clipped->addChild(std::make_shared<Quad>(100, 100));
    // The clip is given in the sprite's own coordinates.
    clipped->setClipRect(Rectangle{0, 0, 40, 40});
    EXPECT_EQ(clipped->hitTest({30, 30}), content.get());
    // The point lies inside the 100 x 100 content but outside the 40 x 40 clip.
    EXPECT_EQ(clipped->hitTest({50, 50}), nullptr);
    // The clip cuts the bounds as well as the touches.
    expectRectNear(clipped->getBounds(clipped.get()), {0, 0, 40, 40});
}

// An empty gauge is a picture scaled to nothing: it once took every touch
// of its parent, since no point can be moved into its flat space.
TEST(DisplayObject, AChildScaledToNothingTakesNoTouch) {
    auto root = std::make_shared<Sprite>();
    auto below = root->addChild(std::make_shared<Quad>(300, 300));
    auto flat = root->addChild(std::make_shared<Quad>(100, 20));
    flat->setX(200);
    flat->setY(200);
    // A scale of 0 on one axis is enough: the matrix then has a determinant of 0 and no inverse.
    for (const auto& [scaleX, scaleY] : {std::pair{0.0, 1.0}, std::pair{1.0, 0.0}}) {
        flat->setScaleX(scaleX);
        flat->setScaleY(scaleY);
        // One point lies far from the flat quad and the other on its origin. Both must go to the
        // quad below.
        EXPECT_EQ(root->hitTest({10, 10}), below.get()) << scaleX << " " << scaleY;
        EXPECT_EQ(root->hitTest({200, 200}), below.get()) << scaleX << " " << scaleY;
    }
}

// A picture and its mirror side by side (one bar drawn from two halves):
// the seam between them takes the touch, on either axis.
TEST(DisplayObject, APictureAndItsMirrorShareTheirSeam) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "mirrored down" : "mirrored across");
        auto root = std::make_shared<Sprite>();
        auto first = root->addChild(std::make_shared<Quad>(50, 50));
        auto mirror = root->addChild(std::make_shared<Quad>(50, 50));
        if (vertical) {
            // With a scale of -1 the quad reaches back from 100 to 50 and meets the first one at
            // 50. The branch below does the same across.
            mirror->setScaleY(-1);
            mirror->setY(100);
        } else {
            mirror->setScaleX(-1);
            mirror->setX(100);
        }
        const Point seam = vertical ? Point{25, 50} : Point{50, 25};
        // Either half may take the seam; it only must not fall between them.
        EXPECT_NE(root->hitTest(seam), nullptr);
        EXPECT_EQ(root->hitTest(vertical ? Point{25, 75} : Point{75, 25}), mirror.get());
        EXPECT_EQ(root->hitTest({25, 25}), first.get());
        // In the mirror's own space 100.5 becomes -0.5, just outside its edge.
        EXPECT_EQ(root->hitTest(vertical ? Point{25, 100.5} : Point{100.5, 25}), nullptr) << "nothing beyond";
    }
}

// A round button: only the circle takes touches.
class RoundQuad : public Quad {
public:
    RoundQuad() : Quad(100, 100) {}
    DisplayObject* hitTest(const Point& p) override {
        if (!Quad::hitTest(p)) return nullptr;
        // The point is local, so the centre is (50, 50) whatever the button's position. A point
        // exactly on the rim still counts.
        return std::hypot(p.x - 50, p.y - 50) <= 50 ? this : nullptr;
    }
};

TEST(DisplayObject, OverriddenHitTestIsHonouredInsideContainers) {
    auto root = std::make_shared<Sprite>();
    auto round = root->addChild(std::make_shared<RoundQuad>());
    round->setX(10);
    // With the button at x 10 this is its local centre.
    EXPECT_EQ(root->hitTest({60, 50}), round.get());
    // Local (2, 2) is inside the square but about 68 from the centre, beyond the radius of 50.
    EXPECT_EQ(root->hitTest({12, 2}), nullptr);
}

TEST(DisplayObject, TweenPropertiesReadAndWrite) {
    auto root = std::make_shared<Sprite>();
    auto q = root->addChild(std::make_shared<Quad>(10, 20));
    struct Case {
        const char* name;
        double value;
    };
    // All cases run on the same quad and add up, so each value is read back straight after it is
    // written. The rotation of 1 lies within half a turn and comes back unchanged.
    for (const Case& c : {Case{"x", 3}, Case{"y", 4}, Case{"alpha", 0.5}, Case{"scaleX", 2},
                          Case{"scaleY", -3}, Case{"rotation", 1}, Case{"pivotX", 5}, Case{"pivotY", 6},
                          Case{"skewX", 0.2}, Case{"skewY", 0.3}}) {
        // No case uses this value, so a getter that leaves v alone is caught.
        double v = -99;
        EXPECT_TRUE(q->setTweenProperty(c.name, c.value)) << c.name;
        EXPECT_TRUE(q->getTweenProperty(c.name, v)) << c.name;
        EXPECT_NEAR(v, c.value, 1e-12) << c.name;
    }
    // The first quad is scaled, turned and skewed by now. A new one gives a simple relation: a
    // width of 40 from 10 means a scale of 4.
    auto plain = root->addChild(std::make_shared<Quad>(10, 20));
    EXPECT_TRUE(plain->setTweenProperty("width", 40));
    double w = 0;
    EXPECT_TRUE(plain->getTweenProperty("width", w));
    EXPECT_NEAR(w, 40, 1e-9);
    EXPECT_NEAR(plain->scaleX(), 4, 1e-9);
    // An unknown name is reported by the return value and not by an exception.
    EXPECT_FALSE(plain->setTweenProperty("colour", 1));
    EXPECT_FALSE(plain->getTweenProperty("colour", w));
}

TEST(DisplayObject, AngleAndAlphaAreKeptInRange) {
    Quad q(1, 1);
    // Three half turns equal one. Rounding may put the result at either end of the range, so only
    // its size is compared.
    q.setRotation(3 * pi);
    EXPECT_NEAR(std::abs(q.rotation()), pi, 1e-9);
    // Near 1e300 the gap between neighbouring doubles is far larger than a full turn, so taking
    // off one turn at a time would never change the value.
    q.setRotation(1e300);  // must not loop
    EXPECT_LE(std::abs(q.rotation()), pi);
    // Values outside 0 to 1 are moved to the nearer end.
    q.setAlpha(2);
    EXPECT_EQ(q.alpha(), 1);
    q.setAlpha(-1);
    EXPECT_EQ(q.alpha(), 0);
}

// --- drawing ------------------------------------------------------------------

TEST(DisplayObject, ContainersDrawChildrenInOrderWithComposedTransformAndAlpha) {
    auto root = std::make_shared<Sprite>();
    root->setX(100);  // the root's own transform is the caller's business
    auto group = root->addChild(std::make_shared<Sprite>());
    group->setX(10);
    group->setAlpha(0.5);
    auto first = group->addChild(std::make_shared<Quad>(10, 10, 0xff0000));
    auto hidden = group->addChild(std::make_shared<Quad>(10, 10));
    // Sits between the two visible quads, so the draws at 0 and 1 are the first and the second
    // quad.
    hidden->setVisible(false);
    auto second = group->addChild(std::make_shared<Quad>(10, 10, 0x00ff00));
    second->setY(5);
    second->setAlpha(0.5);

    RecordingRenderSupport rec = testsupport::renderToRecording(*root);
    auto draws = rec.draws();
    // Stops the test here if the count is wrong, as the lines below index into the list.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->texture, nullptr);
    EXPECT_FLOAT_EQ(draws[0]->vertices[0].x, 10);
    // 0.5 * 255 is 127.5, which rounds to 128, or 0x80, in the lowest byte.
    EXPECT_EQ(draws[0]->vertices[0].color, 0xff000080u);  // alpha 0.5
    // Vertex 3 is the corner opposite vertex 0: 10 + 10 across, and 5 + 10 down.
    EXPECT_FLOAT_EQ(draws[1]->vertices[3].x, 20);
    EXPECT_FLOAT_EQ(draws[1]->vertices[3].y, 15);
    // The group's alpha multiplies the quad's own: 0.25 * 255 rounds to 64, or 0x40.
    EXPECT_EQ(draws[1]->vertices[0].color, 0x00ff0040u);  // 0.5 * 0.5
}

TEST(DisplayObject, ClipRectIsPushedInGlobalCoordinates) {
    auto root = std::make_shared<Sprite>();
    auto clipped = root->addChild(std::make_shared<Sprite>());
    clipped->setX(10);
    clipped->setScaleX(2);
    clipped->addChild(std::make_shared<Quad>(100, 100));
    clipped->setClipRect(Rectangle{5, 0, 20, 30});
    RecordingRenderSupport rec = testsupport::renderToRecording(*root);
    // One push, the quad's draw and one pop.
    ASSERT_EQ(rec.calls().size(), 3u);
    EXPECT_EQ(rec.calls()[0].kind, RecordingRenderSupport::Call::PushClip);
    // The clip's x becomes 10 + 2 * 5 = 20 and its width 2 * 20 = 40. The height is not scaled and
    // stays 30.
    expectRectNear(rec.calls()[0].clip, {20, 0, 40, 30});
    EXPECT_EQ(rec.calls()[2].kind, RecordingRenderSupport::Call::PopClip);

    // An empty clip draws nothing at all.
    clipped->setClipRect(Rectangle{0, 0, 0, 10});
    // Not even the push and pop are recorded.
    EXPECT_TRUE(testsupport::renderToRecording(*root).calls().empty());
}

// A child whose drawing counts how often it is drawn.
class CountingQuad : public Quad {
public:
    CountingQuad() : Quad(10, 10) {}
    void render(rt::RenderSupport& s, const rt::RenderState& st) override {
        // Counts real drawing only: replaying a recording does not come through here.
        ++renders;
        Quad::render(s, st);
    }
    int renders = 0;
};

TEST(DisplayObject, FlattenedSubtreeDrawsFromItsRecordingAndFollowsChanges) {
    auto root = std::make_shared<Sprite>();
    auto bar = root->addChild(std::make_shared<Sprite>());
    bar->setX(10);
    auto part = bar->addChild(std::make_shared<CountingQuad>());
    part->setX(5);
    auto texture = rt::Texture::solid(4, 4, 0xffffffff);
    auto icon = bar->addChild(std::make_shared<rt::Image>(texture));

    // Drawn before flattening, as the reference for the replayed frame. It accounts for the first
    // of the counted renders.
    auto live = testsupport::renderToRecording(*root);
    bar->flatten();
    auto first = testsupport::renderToRecording(*root);
    auto second = testsupport::renderToRecording(*root);
    EXPECT_EQ(part->renders, 2);  // once live, once to record; the second frame replays
    ASSERT_EQ(first.draws().size(), live.draws().size());
    // The replayed frame must match the live one in position and colour, so flattening does not
    // show on screen.
    for (size_t i = 0; i < live.draws().size(); ++i)
        for (size_t v = 0; v < 4; ++v) {
            EXPECT_FLOAT_EQ(second.draws()[i]->vertices[v].x, live.draws()[i]->vertices[v].x);
            EXPECT_EQ(second.draws()[i]->vertices[v].color, live.draws()[i]->vertices[v].color);
        }

    // Moving or fading the flattened object reuses the recording.
    bar->setX(20);
    bar->setAlpha(0.5);
    auto moved = testsupport::renderToRecording(*root);
    EXPECT_EQ(part->renders, 2);
    // The part is recorded relative to the bar, so the bar's new place is added on replay: 20 + 5
    // = 25.
    EXPECT_FLOAT_EQ(moved.draws()[0]->vertices[0].x, 25);
    // The bar's alpha of 0.5 is also applied on replay and shows in the lowest byte.
    EXPECT_EQ(moved.draws()[0]->vertices[0].color & 0xff, 0x80u);

    // A change inside records again; a swapped texture is drawn, never the old one.
    part->setX(7);
    auto other = rt::Texture::solid(4, 4, 0xff0000ff);
    icon->setTexture(other);
    // Gives up the test's own reference to the old texture, so the test does not keep it alive for
    // the next drawing.
    texture.reset();
    auto changed = testsupport::renderToRecording(*root);
    EXPECT_EQ(part->renders, 3);
    // The bar at 20 plus the part's new place at 7.
    EXPECT_FLOAT_EQ(changed.draws()[0]->vertices[0].x, 27);
    // The icon was added after the part, so it is the second draw.
    EXPECT_EQ(changed.draws()[1]->texture, other.get());

    // Removing a child records again as well.
    icon->removeFromParent(true);
    // Only the part is left. Recording it again brings its count to 4.
    EXPECT_EQ(testsupport::renderToRecording(*root).draws().size(), 1u);

    bar->unflatten();
    testsupport::renderToRecording(*root);
    // Without flattening the part is drawn live again, which makes the fifth render.
    EXPECT_EQ(part->renders, 5);
}

}  // namespace
