/*
 * Checks how a movement on the screen becomes one of eight facing directions, and which of them
 * are drawn by mirroring another. The numbers lie like a keypad: 8 is up, 2 down, 4 left, 6 right,
 * and the odd ones between them are diagonals. One test goes from points to directions, one probes
 * the angles where sectors meet, and one covers the lookup tables, including numbers outside 1 to
 * 9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/customUI/mode/ModeDirs.h"

using game::ModeDirs;

namespace {

// The right-hand directions 3, 6 and 9 are drawn as 1, 4 and 7 and mirrored; the others are drawn
// as themselves.
struct Movement {
    rt::Point start;
    rt::Point end;
    int dir;        // getDirByPoint
    int drawnAs;    // getDirOverturn
    bool mirrored;  // isNeedOverturn(dir)
};

TEST(ModeDirsTest, MovementsOnScreenFaceTheirSector) {
    const std::vector<Movement> cases = {
        {{0, 0}, {0, 0}, 1, 1, false},         // no movement
        {{0, 0}, {0, 5}, 2, 2, false},         // straight down the screen
        {{0, 0}, {0, -5}, 8, 8, false},        // straight up
        {{0, 0}, {10, -10}, 9, 7, true},       // 45 degrees: up and right
        {{0, 0}, {10, 2}, 6, 4, true},         // about -11 degrees
        {{0, 0}, {-10, 0}, 4, 4, false},       // 180 degrees
        {{0, 0}, {-10, 1}, 4, 4, false},       // just below 180: -174
        {{0, 0}, {-10, -10}, 7, 7, false},     // 135 degrees
        {{0, 0}, {-10, 10}, 1, 1, false},      // -135 degrees
        {{0, 0}, {10, 10}, 3, 1, true},        // -45 degrees
        {{5, 5}, {6, -100}, 8, 8, false},      // nearly vertical, x differs
        {{100, 100}, {90, 110}, 1, 1, false},  // offsets do not matter
    };
    for (const Movement& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "(" << c.start.x << "," << c.start.y << ") -> (" << c.end.x << "," << c.end.y << ")");
        // Screen y grows downwards, so its difference is negated before the angle is taken. For
        // (0,0) to (10,2) the angle is atan2(-2, 10), about -11.3 degrees, which falls in sector
        // 6.
        EXPECT_EQ(ModeDirs::getDirByPoint(c.start, c.end), c.dir);
        EXPECT_EQ(ModeDirs::getDirOverturn(c.start, c.end), c.drawnAs);
        EXPECT_EQ(ModeDirs::isNeedOverturn(c.dir), c.mirrored);
    }
}

TEST(ModeDirsTest, SectorBoundariesBelongWhereTheTableSays) {
    const std::vector<std::pair<double, int>> cases = {
        {-15, 6},     {15, 9},     {14.999, 6}, {65, 9},     {65.001, 8}, {115, 7},     {114.999, 8},
        {165, 7},     {165.01, 4}, {180, 4},    {-180, 4},   {-165, 1},   {-165.01, 4}, {-115, 2},
        {-115.01, 1}, {-65, 3},    {-65.01, 2}, {-15.01, 3}, {0, 6},
    };
    // Sectors 4 and 6 span 30 degrees and the others 50. Above zero the diagonals own both their
    // ends: 15 and 65 give 9, 115 and 165 give 7. Below zero a boundary belongs to the sector
    // above it, so -115 gives 2.
    for (const auto& [degrees, dir] : cases) EXPECT_EQ(ModeDirs::getDirByAngle(degrees), dir) << degrees;
    // NaN fails every range comparison and so ends at the fallback, direction 1.
    EXPECT_EQ(ModeDirs::getDirByAngle(std::numeric_limits<double>::quiet_NaN()), 1);
    EXPECT_EQ(ModeDirs::getDirByAngle(200), 1) << "outside the range";
}

TEST(ModeDirsTest, DirectionTablesSwapPairsAndKeepOtherNumbers) {
    struct Row {
        int dir, retrace, mapping;
        bool overturn;
    };
    const std::vector<Row> rows = {
        {1, 9, 3, false}, {2, 8, 8, false}, {3, 7, 1, true},     {4, 6, 6, false},
        {5, 5, 5, false}, {6, 4, 4, true},  {7, 3, 9, false},    {8, 2, 2, false},
        {9, 1, 7, true},  {0, 0, 0, false}, {12, 12, 12, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dir);
        // For 1 to 9 the retrace is 10 minus the direction. The mapping swaps just 1 with 3 and 7
        // with 9, so 6 stays 6 here although it is drawn as 4.
        EXPECT_EQ(ModeDirs::getDirRetrace(r.dir), r.retrace);
        EXPECT_EQ(ModeDirs::getDirMapping(r.dir), r.mapping);
        EXPECT_EQ(ModeDirs::isNeedOverturn(r.dir), r.overturn);
    }
}

}  // namespace
