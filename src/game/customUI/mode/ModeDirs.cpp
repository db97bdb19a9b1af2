/*
 * Turns a movement or an angle into a keypad-numbered direction and works out related directions
 * from it. Points become an angle, the angle falls into a sector, and the overturn step then folds
 * right-facing results onto their left-facing partners. The code keeps no state, so calls may come
 * in any order.
 */
#include "game/customUI/mode/ModeDirs.h"

#include <cmath>
#include <numbers>

namespace game {

int ModeDirs::getDirByPoint(const rt::Point& startPoint, const rt::Point& endPoint) {
    if (startPoint == endPoint) return DIR_1;
    if (startPoint.x == endPoint.x) return endPoint.y > startPoint.y ? DIR_2 : DIR_8;
    // Screen y grows downwards, so the y difference is taken as start minus end to make up
    // positive. From (0,0) to (10,-10) this gives atan2(10, 10), 45 degrees, which is direction 9.
    double radians = std::atan2(startPoint.y - endPoint.y, endPoint.x - startPoint.x);
    return getDirByAngle(radians * 180 / std::numbers::pi);
}

int ModeDirs::getDirByAngle(double degrees) {
    const double t = degrees;
    if (t >= -15 && t < 15) return DIR_6;
    if (t >= 15 && t <= 65) return DIR_9;
    if (t > 65 && t < 115) return DIR_8;
    if (t >= 115 && t <= 165) return DIR_7;
    if ((t > 165 && t <= 180) || (t >= -180 && t < -165)) return DIR_4;
    if (t >= -65 && t < -15) return DIR_3;
    if (t >= -115 && t < -65) return DIR_2;
    if (t >= -165 && t < -115) return DIR_1;
    return DIR_1;
}

int ModeDirs::getDirRetrace(int dir) {
    switch (dir) {
        case DIR_1:
            return DIR_9;
        case DIR_9:
            return DIR_1;
        case DIR_2:
            return DIR_8;
        case DIR_8:
            return DIR_2;
        case DIR_3:
            return DIR_7;
        case DIR_7:
            return DIR_3;
        case DIR_4:
            return DIR_6;
        case DIR_6:
            return DIR_4;
        default:
            return dir;
    }
}

int ModeDirs::getDirMapping(int dir) {
    switch (dir) {
        case DIR_1:
            return DIR_3;
        case DIR_3:
            return DIR_1;
        case DIR_2:
            return DIR_8;
        case DIR_8:
            return DIR_2;
        case DIR_4:
            return DIR_6;
        case DIR_6:
            return DIR_4;
        case DIR_7:
            return DIR_9;
        case DIR_9:
            return DIR_7;
        default:
            return dir;
    }
}

bool ModeDirs::isNeedOverturn(int dir) {
    return dir == DIR_3 || dir == DIR_6 || dir == DIR_9;
}

int ModeDirs::getDirOverturn(const rt::Point& startPoint, const rt::Point& endPoint) {
    int dir = getDirByPoint(startPoint, endPoint);
    // The mapping also swaps 2 and 8, so it must stay behind this test, or vertical movements
    // would be reversed. A move of (10,10) gives -45 degrees, then 3, then 1.
    return isNeedOverturn(dir) ? getDirMapping(dir) : dir;
}

}  // namespace game
