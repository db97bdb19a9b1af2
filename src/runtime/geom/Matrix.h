#pragma once

#include <cmath>

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

// A 2D affine transform in the usual display-list form:
// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Point transform(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transform(double x, double y) const { return transform(Point{x, y}); }

    // this, then `after` (points are mapped by this first).
    Matrix then(const Matrix& after) const {
        return {a * after.a + b * after.c,
                a * after.b + b * after.d,
                c * after.a + d * after.c,
                c * after.b + d * after.d,
                tx * after.a + ty * after.c + after.tx,
                tx * after.b + ty * after.d + after.ty};
    }

    double determinant() const { return a * d - b * c; }

    // The inverse; a degenerate matrix (zero scale) inverts to the zero
    // matrix, so hit tests through it find nothing instead of NaNs.
    Matrix inverted() const {
        double det = determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The axis-aligned bounds of a rectangle after this transform.
    Rectangle transformBounds(const Rectangle& r) const {
        Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                      transform(r.right(), r.bottom())};
        double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (auto& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace rt
