#pragma once

#include "runtime/geom/Point.h"

namespace game {

// The eight facing directions of a figure, numbered like a numeric keypad
// seen on the screen (8 up, 2 down, 4 left, 6 right, 7 up-left, 9 up-right,
// 1 down-left, 3 down-right). Atlases exist for 1, 2, 4, 7 and 8 only; 3, 6
// and 9 are drawn as the mirror images of 1, 4 and 7.
class ModeDirs {
public:
    static constexpr int DIR_1 = 1;
    static constexpr int DIR_2 = 2;
    static constexpr int DIR_3 = 3;
    static constexpr int DIR_4 = 4;
    static constexpr int DIR_6 = 6;
    static constexpr int DIR_7 = 7;
    static constexpr int DIR_8 = 8;
    static constexpr int DIR_9 = 9;

    // The direction of a movement in screen coordinates (y grows downwards);
    // no movement faces 1.
    static int getDirByPoint(const rt::Point& startPoint, const rt::Point& endPoint);
    // The sector of an angle in degrees, counter-clockwise from the right with
    // y upwards, in -180..180: the two horizontal sectors are 30 degrees wide,
    // the six others 50. An angle outside that range (NaN) faces 1.
    static int getDirByAngle(double degrees);
    // The reverse direction (1 and 9, 2 and 8, 3 and 7, 4 and 6 swap).
    static int getDirRetrace(int dir);
    // The mirror image across the vertical axis, with up and down swapped too
    // (1 and 3, 2 and 8, 4 and 6, 7 and 9).
    static int getDirMapping(int dir);
    // Whether the direction is drawn mirrored (3, 6, 9).
    static bool isNeedOverturn(int dir);
    // The direction whose atlas draws the movement: that of `getDirByPoint`,
    // with 3, 6 and 9 replaced by 1, 4 and 7.
    static int getDirOverturn(const rt::Point& startPoint, const rt::Point& endPoint);
};

}  // namespace game
