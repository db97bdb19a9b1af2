/*
 * A pair of doubles used both as a position and as an offset; equality is exact, so results that
 * differ by rounding are unequal.
 */
#pragma once

#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
    static double distance(const Point& a, const Point& b) { return (a - b).length(); }
};

}  // namespace rt
