/*
 * Tests the splitting of polygons into triangles, the meshes built from fills and lines, and hit
 * testing on the result. Two area helpers judge a triangulation without fixing which triangles it
 * picks: the areas must add up to that of the polygon. Broken input is checked for an empty or at
 * least valid result. The later tests place shapes under a parent to check touch areas, position
 * and alpha.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "support/DisplayTestSupport.h"

namespace {

using rt::Point;
using rt::Shape;

// Sums the cross products of neighbouring corners, with the modulo closing the loop. For a 10 x 10
// square the sum is 200, half of it 100. The absolute value makes the direction of the corners
// irrelevant.
double polygonArea(const std::vector<Point>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::abs(a) / 2;
}

// Every triangle counts as positive, so an overlap makes the sum too large and a gap makes it too
// small.
double trianglesArea(const std::vector<Point>& p, const std::vector<int>& t) {
    double sum = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        sum += polygonArea({p[size_t(t[i])], p[size_t(t[i + 1])], p[size_t(t[i + 2])]});
    return sum;
}

TEST(Shape, EarClippingCoversSimplePolygonsExactly) {
    struct Case {
        const char* name;
        std::vector<Point> polygon;
        // A simple polygon with n distinct corners gives n - 2 triangles: the L shape has 6
        // corners and 4 triangles, the comb 12 and 10. Repeated points do not count as corners.
        size_t triangles;  // 0: any number that covers the area
    };
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2},
        {"square clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 2},
        {"L shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, 4},
        {"arrow (reflex tip)", {{0, 0}, {10, 5}, {20, 0}, {10, 20}}, 2},
        {"comb",
         {{0, 0},
          {30, 0},
          {30, 20},
          {25, 20},
          {25, 5},
          {20, 5},
          {20, 20},
          {10, 20},
          {10, 5},
          {5, 5},
          {5, 20},
          {0, 20}},
         10},
        {"point on an edge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 0},
        {"repeated points", {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = Shape::triangulate(c.polygon);
        // A point in the middle of an edge may be kept or dropped, giving three or two triangles,
        // so that case is judged by area alone.
        if (c.triangles) {
            EXPECT_EQ(t.size(), c.triangles * 3);
        }
        EXPECT_NEAR(trianglesArea(c.polygon, t), polygonArea(c.polygon), 1e-9);
        // Indices refer to the caller's list, even where it holds repeated points.
        for (int i : t) EXPECT_LT(size_t(i), c.polygon.size());
    }
}

TEST(Shape, DegenerateOrBrokenPolygonsGiveNothingOrAFallbackButNeverHang) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Shape::triangulate({}).empty());
    EXPECT_TRUE(Shape::triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(Shape::triangulate({{0, 0}, {5, 5}, {10, 10}}).empty());
    // One coordinate that is not a number makes the whole polygon yield nothing.
    EXPECT_TRUE(Shape::triangulate({{0, 0}, {nan, 1}, {1, 0}}).empty());
    // A bow tie crosses itself: it is still drawn (as a fan), with valid indices.
    auto bowTie = Shape::triangulate({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    // The area of a self-crossing outline is ambiguous, so just the range of the indices is
    // checked.
    for (int i : bowTie) EXPECT_LT(i, 4);
}

TEST(Shape, FillsAndLinesBecomeTriangles) {
    Shape s;
    s.beginFill(0xff0000, 0.5);
    s.drawRect(10, 10, 20, 10);
    s.endFill();
    EXPECT_EQ(s.mesh().vertices.size(), 4u);
    EXPECT_EQ(s.mesh().indices.size(), 6u);
    // An alpha of 0.5 is 127.5 of 255 and is rounded up to 0x80.
    EXPECT_EQ(s.mesh().vertices[0].color, 0xff000080u);

    s.lineStyle(2, 0x00ff00);
    s.drawTriangle(0, 0, 10, 0, 0, 10);  // no fill: three line quads
    // Each side of the triangle is a quad with four vertices of its own, added behind the fill's
    // four. The last vertex therefore belongs to a line.
    EXPECT_EQ(s.mesh().vertices.size(), 4u + 12u);
    EXPECT_EQ(s.mesh().vertices.back().color, 0x00ff00ffu);

    // An open path is filled as if closed, its line stays open.
    Shape path;
    path.beginFill(0x0000ff);
    path.lineStyle(1, 0);
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.lineTo(10, 10);
    path.endFill();
    // Two drawn sides make two quads of six indices, and the fill adds one triangle. The closing
    // side from (10, 10) to (0, 0) gets no quad.
    EXPECT_EQ(path.mesh().indices.size(), 2u * 6 + 3);

    Shape round;
    round.beginFill(0xffffff);
    round.drawCircle(50, 50, 20);
    round.drawRoundRect(0, 0, 40, 20, 10);
    round.drawEllipse(0, 0, 30, 10);
    round.endFill();
    EXPECT_GT(round.mesh().indices.size(), 0u);
    rt::Rectangle bounds = round.getBounds(&round);
    // The circle reaches 50 + 20 = 70 on both axes, beyond the other two figures, so it alone
    // decides these edges.
    EXPECT_NEAR(bounds.right(), 70, 1e-6);
    EXPECT_NEAR(bounds.bottom(), 70, 1e-6);

    s.clear();
    EXPECT_TRUE(s.mesh().indices.empty());
    // The point lay inside the first rectangle, so clearing has to drop the touch areas along with
    // the mesh.
    EXPECT_EQ(s.hitTest({15, 15}), nullptr);
}

TEST(Shape, DefaultHitTestIsAnyFillsBoundsEdgesIncluded) {
    auto parent = std::make_shared<rt::Sprite>();
    auto s = parent->addChild(std::make_shared<Shape>());
    s->beginFill(0);
    s->drawTriangle(0, 0, 10, 0, 0, 10);
    s->drawRect(50, 50, 10, 10);
    s->endFill();
    EXPECT_EQ(s->hitTest({10, 0}), s.get());   // a corner
    EXPECT_EQ(s->hitTest({9, 9}), s.get());    // inside the bounds, outside the triangle
    // One box around both fills would reach from 0 to 60 and contain this point, so each fill must
    // be tested on its own.
    EXPECT_EQ(s->hitTest({30, 30}), nullptr);  // between the two fills
    EXPECT_EQ(s->hitTest({60, 60}), s.get());
    s->setTouchable(false);
    EXPECT_EQ(s->hitTest({5, 5}), nullptr);
}

// A shape whose touch area is its triangle only.
class TriangleShape : public Shape {
public:
    rt::DisplayObject* hitTest(const Point& p) override {
        // Asking the base first keeps its rules, such as ignoring a shape that is not touchable.
        // The sum then cuts along the long side: (2, 2) gives 4 and hits, (9, 9) gives 18 and
        // misses.
        if (!Shape::hitTest(p)) return nullptr;
        return p.x + p.y <= 10 ? this : nullptr;
    }
};

TEST(Shape, HitTestCanBeNarrowed) {
    auto parent = std::make_shared<rt::Sprite>();
    auto t = parent->addChild(std::make_shared<TriangleShape>());
    t->beginFill(0);
    t->drawTriangle(0, 0, 10, 0, 0, 10);
    // Asking the parent shows that its search goes through the child's override.
    EXPECT_EQ(parent->hitTest({2, 2}), t.get());
    EXPECT_EQ(parent->hitTest({9, 9}), nullptr);
}

TEST(Shape, DrawsInTargetSpaceWithItsAlpha) {
    auto parent = std::make_shared<rt::Sprite>();
    auto s = parent->addChild(std::make_shared<Shape>());
    s->setX(100);
    s->setAlpha(0.5);
    s->beginFill(0xffffff);
    s->drawRect(0, 0, 10, 10);
    auto rec = testsupport::renderToRecording(*parent);
    ASSERT_EQ(rec.draws().size(), 1u);
    // Vertices are recorded after the shape's offset: local 0 plus x 100.
    EXPECT_FLOAT_EQ(rec.draws()[0]->vertices[0].x, 100);
    // The shape's alpha goes into the alpha byte, and the colour channels are not multiplied by
    // it.
    EXPECT_EQ(rec.draws()[0]->vertices[0].color, 0xffffff80u);
}

}  // namespace
