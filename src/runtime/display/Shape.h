#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// Vector drawing in the manner of a graphics context: fills between
// beginFill and endFill (paths from moveTo/lineTo and the draw* shapes), and
// lines along the same paths while a line style is set. Fills are
// triangulated by ear clipping (simple polygons; others fall back to a fan),
// lines are drawn as quads.
class Shape : public DisplayObject {
public:
    static constexpr double NO_LINE = std::numeric_limits<double>::quiet_NaN();

    // The triangles drawn, in local coordinates; `color` is 0xRRGGBBAA.
    struct Mesh {
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
    };

    Shape() = default;

    void beginFill(uint32_t color, double alpha = 1);
    void endFill();
    // NaN or a negative thickness: no lines; 0 draws the thinnest line (1 unit).
    void lineStyle(double thickness = NO_LINE, uint32_t color = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double width, double height);
    // The corners are quarter ellipses of ellipseWidth x ellipseHeight (NaN: ellipseWidth).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    // (x, y) is the top left of the ellipse's bounds.
    void drawEllipse(double x, double y, double width, double height);
    void drawTriangle(double x1, double y1, double x2, double y2, double x3, double y3);
    void clear();

    const Mesh& mesh() const { return _mesh; }

    // Ear clipping of a simple polygon: triangles as indices into `polygon`.
    // Degenerate input (fewer than three distinct points, no area, non-finite
    // points) gives no triangles.
    static std::vector<int> triangulate(const std::vector<Point>& polygon);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // Default: a point inside (or on the edge of) the bounds of any fill or line.
    DisplayObject* hitTest(const Point& localPoint) override;
    void render(RenderSupport& support, const RenderState& state) override;

private:
    void closePath();
    void addPolygon(const std::vector<Point>& points);
    void fillPolygon(const std::vector<Point>& points);
    void strokeSegment(const Point& a, const Point& b);
    void addPrimitiveBounds(const std::vector<Point>& points, double inflate);
    static std::vector<Point> ellipsePoints(double cx, double cy, double rx, double ry, double fromAngle,
                                            double toAngle, bool includeEnd);

    Mesh _mesh;
    std::vector<Rectangle> _primitiveBounds;
    bool _filling = false;
    uint32_t _fillColor = 0;
    double _fillAlpha = 1;
    double _lineThickness = NO_LINE;
    uint32_t _lineColor = 0;
    double _lineAlpha = 1;
    Point _pen;
    std::vector<Point> _path;  // the open path of moveTo/lineTo
};

}  // namespace rt
