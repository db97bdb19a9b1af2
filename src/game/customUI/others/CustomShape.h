#pragma once

#include <optional>

#include "runtime/display/Shape.h"

namespace game {

// A vector shape whose touch area is one triangle rather than its bounds.
class CustomShape : public rt::Shape {
public:
    // The triangle, in the shape's own coordinates.
    void setPoints(const rt::Point& p0, const rt::Point& p1, const rt::Point& p2);

    // Inside the triangle (edges and corners included) the shape's own hit
    // test decides; outside, and before `setPoints`, nothing is hit.
    rt::DisplayObject* hitTest(const rt::Point& localPoint) override;

private:
    static double area(const rt::Point& a, const rt::Point& b, const rt::Point& c);

    std::optional<rt::Point> _p0, _p1, _p2;
};

}  // namespace game
