#include "game/customUI/others/CustomShape.h"

#include <cmath>

namespace game {

void CustomShape::setPoints(const rt::Point& p0, const rt::Point& p1, const rt::Point& p2) {
    _p0 = p0;
    _p1 = p1;
    _p2 = p2;
}

double CustomShape::area(const rt::Point& a, const rt::Point& b, const rt::Point& c) {
    return std::fabs(a.x * b.y + b.x * c.y + c.x * a.y - b.x * a.y - c.x * b.y - a.x * c.y) / 2;
}

rt::DisplayObject* CustomShape::hitTest(const rt::Point& localPoint) {
    if (!_p0) return nullptr;
    const rt::Point& p0 = *_p0;
    const rt::Point& p1 = *_p1;
    const rt::Point& p2 = *_p2;
    // Inside when the three triangles the point makes with the edges fill the
    // triangle exactly.
    const double parts = area(localPoint, p0, p1) + area(localPoint, p0, p2) + area(localPoint, p1, p2);
    if (std::fabs(area(p0, p1, p2) - parts) >= 0.0001) return nullptr;
    return rt::Shape::hitTest(localPoint);
}

}  // namespace game
