/*
 * An axis-aligned rectangle kept as a corner and a size, with the far edges derived from them. The
 * right and bottom edges count as outside, so a point on the border of two neighbours belongs to
 * one of them.
 */
#pragma once

#include <algorithm>

#include "runtime/geom/Point.h"

namespace rt {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rectangle&) const = default;

    bool contains(double px, double py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    bool contains(const Point& p) const { return contains(p.x, p.y); }

    bool intersects(const Rectangle& o) const {
        // Touching is not intersecting: spans 0 to 10 and 10 to 20 fail on 10 >= 10.
        return !(o.x >= right() || o.right() <= x || o.y >= bottom() || o.bottom() <= y);
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle united(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        // Spans 0 to 10 and 5 to 20 give left 0 and width 20 - 0 = 20.
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

}  // namespace rt
