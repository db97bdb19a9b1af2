#include "runtime/render/TriangleSplitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace rt;

namespace {

using Triangle = TriangleSplitter::Triangle;

Triangle triangle(float x0, float y0, float x1, float y1, float x2, float y2, float uvScale = 1) {
    auto corner = [&](float x, float y) {
        return RenderVertex{x, y, x / 2048 * uvScale, y / 2048 * uvScale, 0xffffffff};
    };
    return {corner(x0, y0), corner(x1, y1), corner(x2, y2)};
}

}  // namespace

TEST(TriangleSplitterTest, PiecesFitAndCoverTheWholeTriangle) {
    struct Case {
        const char* name;
        Triangle t;
        int texels;
    };
    const Case cases[] = {
        {"half of a 2048 px quad over a 2048 texel atlas", triangle(0, 0, 2048, 0, 0, 2048), 2048},
        {"the other half, wound the other way", triangle(2048, 0, 2048, 2048, 0, 2048), 2048},
        {"a thin sliver across the target", triangle(0, 10, 2500, 12, 0, 1400), 4096},
        {"a flat-colour triangle beyond the coordinate bounds' reach", triangle(0, 0, 8000, 0, 0, 8000), 0},
        {"a small one that already fits", triangle(10, 10, 60, 10, 10, 60), 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RenderVertex> pieces;
        const size_t count = TriangleSplitter::split(c.t, c.texels, c.texels, std::nullopt, pieces);
        ASSERT_EQ(pieces.size(), count * 3);
        double area = 0;
        for (size_t i = 0; i < pieces.size(); i += 3) {
            const Triangle piece{pieces[i], pieces[i + 1], pieces[i + 2]};
            EXPECT_TRUE(TriangleSplitter::fits(piece, c.texels, c.texels)) << "piece " << i / 3;
            area += TriangleSplitter::area(piece);
        }
        EXPECT_NEAR(area, TriangleSplitter::area(c.t), TriangleSplitter::area(c.t) * 1e-6);
        if (TriangleSplitter::fits(c.t, c.texels, c.texels)) {
            EXPECT_EQ(count, 1u);
        }
    }
}

TEST(TriangleSplitterTest, BoundsAreSdlsIntegerProducts) {
    // SDL takes corners in half pixels, so its area of a right triangle with
    // legs a and b is 2a × 2b; times the largest texel coordinate it must stay
    // a 32-bit int.
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    // One corner at texel 65536 (u = 1 of a texture that wide).
    const int texels = 65536;
    auto corner = [](float x, float y, float u) { return RenderVertex{x, y, u, 0, 0xffffffff}; };
    const int legA = 32;
    const int64_t largestArea = limit / texels;  // 32767
    // 2a × 2b <= 32767 gives b = 255: 128 × 255 × 65536 fits, 128 × 256 × 65536 is 2^31.
    const int legB = int(largestArea / (4 * legA));
    const Triangle within{corner(0, 0, 0), corner(float(legA), 0, 1), corner(0, float(legB), 0)};
    const Triangle beyond{corner(0, 0, 0), corner(float(legA), 0, 1), corner(0, float(legB + 1), 0)};
    EXPECT_TRUE(TriangleSplitter::fits(within, texels, 1));
    EXPECT_FALSE(TriangleSplitter::fits(beyond, texels, 1));
    // Flat colour has no texel product; only the corners' reach counts.
    EXPECT_TRUE(TriangleSplitter::fits(beyond, 0, 0));
    EXPECT_FALSE(
        TriangleSplitter::fits(triangle(0, 0, TriangleSplitter::COORDINATE_LIMIT + 1, 0, 0, 10), 0, 0));
}

TEST(TriangleSplitterTest, LeavesOutWhatCannotShow) {
    std::vector<RenderVertex> pieces;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(TriangleSplitter::split(triangle(0, 0, nan, 0, 0, 100), 2048, 2048, std::nullopt, pieces), 0u);
    EXPECT_TRUE(pieces.empty());

    // A triangle reaching far beyond the target keeps only the pieces over it, each within bounds.
    const Rectangle target{0, 0, 1000, 1000};
    const Triangle far = triangle(-50000, -50000, 60000, 500, 500, 60000, 0.01f);
    const size_t count = TriangleSplitter::split(far, 2048, 2048, target, pieces);
    ASSERT_GT(count, 0u);
    EXPECT_LT(count, 20000u);
    for (size_t i = 0; i < pieces.size(); i += 3)
        EXPECT_TRUE(TriangleSplitter::fits({pieces[i], pieces[i + 1], pieces[i + 2]}, 2048, 2048));
}
