/*
 * Pins down the coordinate arithmetic of both map layouts with exact expected values, including
 * negative, fractional, huge and non-finite input. Staggered transforms are tested in each
 * direction and then as a round trip over a block of cells; the diamond ones use tables alone. The
 * integer steps beneath them and the draw-order comparison have tests of their own. Rounding is
 * the main concern, since some steps truncate toward zero and others round down.
 */
#include "engine/isolib/IsoUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "runtime/display/Sprite.h"

using engine::IsoUtils;
using rt::Point;

namespace {

struct Transform {
    Point in;
    Point out;
};

// Compares exactly, without tolerance, and names the function, input and tile height on failure.
// It takes a plain function pointer, so only functions and lambdas without captures can be passed.
void expectCases(const char* name, Point (*f)(const Point&, uint32_t), uint32_t h,
                 std::initializer_list<Transform> cases) {
    for (const Transform& c : cases) {
        Point got = f(c.in, h);
        EXPECT_EQ(got.x, c.out.x) << name << " (" << c.in.x << ", " << c.in.y << ") h " << h;
        EXPECT_EQ(got.y, c.out.y) << name << " (" << c.in.x << ", " << c.in.y << ") h " << h;
    }
}

TEST(IsoUtilsTest, StaggeredCellToPixel) {
    // A column is 2h wide and a row h / 2 high, with odd rows shifted by h. Cell (3, 5) gives 3 *
    // 256 + 128 = 896 and 5 * 64 = 320.
    expectCases("isoToScreen2", IsoUtils::isoToScreen2, 128,
                {
                    {{3, 5}, {896, 320}},
                    {{2, 4}, {512, 256}},
                    {{0, 0}, {0, 0}},
                    {{0, 1}, {128, 64}},    // odd rows shift right by h
                    {{0, -1}, {128, -64}},  // row -1 counts as odd
                    {{-1, 2}, {-256, 128}},
                    {{2.5, 0}, {640, 0}},  // truncated after the sum
                });
    // An odd tile height steps rows by its half rounded down.
    expectCases("isoToScreen2", IsoUtils::isoToScreen2, 127, {{{0, 2}, {0, 126}}, {{1, 1}, {381, 63}}});
}

TEST(IsoUtilsTest, StaggeredPixelToCellKeepsTheOriginalTapRegions) {
    // A point stays with the even-row cell while its distances from the box centre sum to at most
    // 128. (250, 120) lies 122 and 56 away, 178 in all, so it falls to the odd row.
    expectCases("screenToIso2", IsoUtils::screenToIso2, 128,
                {
                    {{1024, 384}, {3, 5}},  // centre of cell (3, 5)
                    {{640, 320}, {2, 4}},   // centre of cell (2, 4)
                    {{192, 112}, {0, 0}},   // 64 right, 48 below the box centre: 64 + 48 <= 128
                    {{250, 120}, {0, 1}},
                    {{-10, 5}, {0, 1}},  // divisions truncate toward zero
                    {{128, 64}, {0, 0}},
                    {{128.9, 64.9}, {0, 0}},
                    {{0, 0}, {0, 1}},  // a box corner: the odd-row step truncates toward zero
                    {{255, 127}, {0, 1}},
                    {{256, 0}, {0, 1}},
                    {{384, 192}, {1, 2}},
                });
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 8; ++y) {
            // The centre of every cell's diamond maps back to the cell.
            Point corner = IsoUtils::isoToScreen2({double(x), double(y)}, 128);
            // A cell's box is 256 x 128 at this tile height, so its centre is 128 right of and 64
            // below the corner.
            Point cell = IsoUtils::screenToIso2({corner.x + 128, corner.y + 64}, 128);
            EXPECT_EQ(cell.x, x) << x << "," << y;
            EXPECT_EQ(cell.y, y) << x << "," << y;
        }
    }
}

TEST(IsoUtilsTest, DiamondTransforms) {
    // These two transforms need no tile height; the wrappers ignore it to fit expectCases, and the
    // 0 passed below has no effect.
    auto toIso = [](const Point& p, uint32_t) { return IsoUtils::screenToIso(p); };
    auto toScreen = [](const Point& p, uint32_t) { return IsoUtils::isoToScreen(p); };
    // The results are (2y + x) / 2 and (2y - x) / 2, rounded down: (3, -2) gives -0.5 and -3.5,
    // hence -1 and -4.
    expectCases("screenToIso", toIso, 0, {{{3, -2}, {-1, -4}}, {{-3, 2}, {0, 3}}, {{0, 0}, {0, 0}}});
    // Gives x - y and half of x + y, the half rounded down: (5, 2) gives 3 and 3.5, hence 3; a sum
    // of -3 gives -2.
    expectCases("isoToScreen", toScreen, 0, {{{5, 2}, {3, 3}}, {{0.5, 0}, {0.5, 0}}, {{-3, 0}, {-3, -2}}});
    // Division rounds down here, so -1 lands in tile -1 and not in tile 0.
    expectCases("getTileCoordinates", IsoUtils::getTileCoordinates, 64,
                {{{-1, 130}, {-1, 2}}, {{0, 63.9}, {0, 0}}, {{64, -64}, {1, -1}}});
    expectCases("get2dFromTileCoordinates", IsoUtils::get2dFromTileCoordinates, 64,
                {{{-1, 2}, {-64, 128}}, {{3, 0}, {192, 0}}});
}

TEST(IsoUtilsTest, IntegerStepsTruncateHalveAndNeverMisbehave) {
    struct Case {
        double v;
        int32_t t;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Values beyond 32 bits wrap modulo 2^32 after truncation: 4294967297 is 2^32 + 1 and gives 1.
    // Infinities and NaN give 0.
    const Case cases[] = {{2.9, 2},
                          {-2.9, -2},
                          {-0.5, 0},
                          {2147483647.5, 2147483647},
                          {2147483648.0, -2147483647 - 1},
                          {4294967297.0, 1},
                          {-2147483649.0, 2147483647},
                          {inf, 0},
                          {-inf, 0},
                          {std::nan(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(IsoUtils::toInt(c.v), c.t) << c.v;
    EXPECT_EQ(IsoUtils::half(7), 3);
    // Rounds down, where plain integer division would give -3.
    EXPECT_EQ(IsoUtils::half(-7), -4);

    // Taps far off the map give some cell, never undefined arithmetic.
    Point far = IsoUtils::screenToIso2({1e300, -1e300}, 128);
    EXPECT_TRUE(std::isfinite(far.x) && std::isfinite(far.y));
    // A tile height of 0 would be a divisor, so it is refused with an exception.
    EXPECT_THROW(IsoUtils::screenToIso2({1, 1}, 0), std::invalid_argument);
    EXPECT_THROW(IsoUtils::getTileCoordinates({1, 1}, 0), std::invalid_argument);
}

TEST(IsoUtilsTest, SortOnYOrdersByYThenXAndKeepsTiesStable) {
    struct Placed {
        const char* name;
        double x, y;
    };
    const Placed placed[] = {
        {"low", 0, 50}, {"tieA", 5, 10}, {"right", 9, 10}, {"high", 100, 0}, {"tieB", 5, 10}};
    auto layer = std::make_shared<rt::Sprite>();
    for (const Placed& p : placed) {
        auto s = layer->addChild(std::make_shared<rt::Sprite>());
        s->setName(p.name);
        s->setX(p.x);
        s->setY(p.y);
    }
    // sortOnY returns a negative, zero or positive number, while sortChildren wants a less-than
    // test. Equal points must yield false, which lets tieA stay ahead of tieB.
    layer->sortChildren(
        [](const rt::DisplayObject& a, const rt::DisplayObject& b) { return IsoUtils::sortOnY(a, b) < 0; });
    std::vector<std::string> order;
    for (const auto& child : layer->children()) order.push_back(child->name());
    EXPECT_EQ(order, (std::vector<std::string>{"high", "tieA", "tieB", "right", "low"}));

    // The indices refer to the sorted order: 1 and 2 are the ties, 3 is "right", which follows
    // them on x, and 4 is "low".
    EXPECT_EQ(IsoUtils::sortOnY(*layer->getChildAt(1), *layer->getChildAt(2)), 0);
    EXPECT_EQ(IsoUtils::sortOnY(*layer->getChildAt(3), *layer->getChildAt(1)), 1);
    EXPECT_EQ(IsoUtils::sortOnY(*layer->getChildAt(0), *layer->getChildAt(4)), -1);
}

}  // namespace
