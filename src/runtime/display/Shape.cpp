/*
 * Records vector drawing commands as one mesh of coloured triangles in local coordinates. Straight
 * path segments are stroked as they arrive, while their points gather in _path until closePath()
 * fills them; commands that start a new outline or change the fill call it first. Ready-made
 * outlines go through addPolygon(), which fills and then strokes. Fills and strokes each append
 * vertices, indices and a bounding box, and the boxes serve getBounds() and hitTest(). render()
 * transforms a copy of the mesh and draws it without a texture.
 */
#include "runtime/display/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/VertexColor.h"

namespace rt {

namespace {

// Twice the signed area of triangle o, a, b: (0, 0), (4, 0), (4, 3) gives 12, and the opposite
// order gives -12. Zero means the points lie on one line.
double cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Inside or on the edge of triangle (a, b, c), whatever its orientation.
bool inTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

bool allFinite(const std::vector<Point>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

}  // namespace

// --- triangulation ------------------------------------------------------------

std::vector<int> Shape::triangulate(const std::vector<Point>& polygon) {
    std::vector<int> out;
    if (!allFinite(polygon)) return out;
    // Drop repeated points (also a closing point equal to the first).
    std::vector<int> ring;
    // The ring holds indices into polygon and not points, so the result can be used with the
    // caller's own vertex list, repeated points included.
    for (int i = 0; i < static_cast<int>(polygon.size()); ++i)
        if (ring.empty() || !(polygon[static_cast<size_t>(ring.back())] == polygon[static_cast<size_t>(i)]))
            ring.push_back(i);
    while (ring.size() > 1 &&
           polygon[static_cast<size_t>(ring.front())] == polygon[static_cast<size_t>(ring.back())])
        ring.pop_back();
    if (ring.size() < 3) return out;

    auto at = [&](int i) -> const Point& { return polygon[static_cast<size_t>(i)]; };
    double area = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Point& a = at(ring[i]);
        const Point& b = at(ring[(i + 1) % ring.size()]);
        area += a.x * b.y - b.x * a.y;
    }
    if (area == 0) return out;
    if (area < 0) std::reverse(ring.begin(), ring.end());  // ears are then the left turns

    // Each pass removes one point or leaves through the fan, so the loop ends. The dart (0, 0),
    // (4, 0), (4, 4), (3, 1) has its reflex corner at index 3: corner 0 is clipped first as
    // triangle 3, 0, 1, and 1, 2, 3 remains.
    while (ring.size() > 3) {
        size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            int prev = ring[(i + n - 1) % n], cur = ring[i], next = ring[(i + 1) % n];
            double turn = cross(at(prev), at(cur), at(next));
            if (turn == 0) {
                // A point on a straight edge adds no area: drop it.
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            if (turn < 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (int other : ring) {
                if (other == prev || other == cur || other == next) continue;
                // A ring may touch itself, with two indices at one place. Such a twin lies on the
                // triangle's corner and would otherwise block the ear.
                if (at(other) == at(prev) || at(other) == at(cur) || at(other) == at(next)) continue;
                if (inTriangle(at(other), at(prev), at(cur), at(next))) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {prev, cur, next});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) {
            // Not a simple polygon: a fan still covers it roughly and ends the loop.
            for (size_t i = 1; i + 1 < ring.size(); ++i)
                out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
            return out;
        }
    }
    if (ring.size() == 3 && cross(at(ring[0]), at(ring[1]), at(ring[2])) != 0)
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

// --- drawing commands ---------------------------------------------------------

void Shape::beginFill(uint32_t color, double alpha) {
    // Fills the path so far with the old colour before the new one replaces it.
    closePath();
    _filling = true;
    _fillColor = color & 0xffffff;
    _fillAlpha = alpha;
}

void Shape::endFill() {
    // Has to come before _filling is cleared, or the open path would lose its fill.
    closePath();
    _filling = false;
}

void Shape::lineStyle(double thickness, uint32_t color, double alpha) {
    _lineThickness = thickness;
    _lineColor = color & 0xffffff;
    _lineAlpha = alpha;
}

void Shape::moveTo(double x, double y) {
    closePath();
    _pen = {x, y};
}

void Shape::lineTo(double x, double y) {
    Point to{x, y};
    // The pen starts the path, so a lineTo() without a moveTo() continues from where the last
    // command left off.
    if (_path.empty()) _path.push_back(_pen);
    strokeSegment(_pen, to);
    _path.push_back(to);
    _pen = to;
}

void Shape::drawRect(double x, double y, double width, double height) {
    addPolygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

void Shape::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                          double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    // Half the side is the most a radius can be: a width of 20 with an ellipse of 50 gives rx =
    // 10, and the two arcs meet.
    double rx = std::clamp(ellipseWidth / 2, 0.0, std::abs(width) / 2);
    double ry = std::clamp(ellipseHeight / 2, 0.0, std::abs(height) / 2);
    if (!(rx > 0) || !(ry > 0)) {
        drawRect(x, y, width, height);
        return;
    }
    constexpr double pi = std::numbers::pi;
    double l = std::min(x, x + width), t = std::min(y, y + height);
    double r = std::max(x, x + width), b = std::max(y, y + height);
    std::vector<Point> points;
    // Each arc includes both its ends, so the straight sides come from joining one arc to the
    // next. The four calls must follow the outline in order.
    auto corner = [&](double cx, double cy, double from) {
        auto arc = ellipsePoints(cx, cy, rx, ry, from, from + pi / 2, true);
        points.insert(points.end(), arc.begin(), arc.end());
    };
    corner(r - rx, t + ry, -pi / 2);
    corner(r - rx, b - ry, 0);
    corner(l + rx, b - ry, pi / 2);
    corner(l + rx, t + ry, pi);
    addPolygon(points);
}

void Shape::drawCircle(double x, double y, double radius) {
    if (!(radius > 0)) return;
    addPolygon(ellipsePoints(x, y, radius, radius, 0, 2 * std::numbers::pi, false));
}

void Shape::drawEllipse(double x, double y, double width, double height) {
    if (!(width != 0) || !(height != 0)) return;
    addPolygon(ellipsePoints(x + width / 2, y + height / 2, std::abs(width) / 2, std::abs(height) / 2, 0,
                             2 * std::numbers::pi, false));
}

void Shape::drawTriangle(double x1, double y1, double x2, double y2, double x3, double y3) {
    addPolygon({{x1, y1}, {x2, y2}, {x3, y3}});
}

void Shape::clear() {
    _mesh = {};
    _primitiveBounds.clear();
    // The unfinished path is dropped without closePath(), so its fill does not land in the mesh
    // just emptied.
    _path.clear();
    _filling = false;
    _lineThickness = NO_LINE;
    _pen = {};
    setRequiresRedraw();
}

std::vector<Point> Shape::ellipsePoints(double cx, double cy, double rx, double ry, double fromAngle,
                                        double toAngle, bool includeEnd) {
    // About one segment per 4 units of arc, within sensible limits.
    double sweep = std::abs(toAngle - fromAngle);
    double arc = sweep * std::max(rx, ry);
    // A full circle of radius 10 has an arc of about 62.8, which gives 16 segments and 16 points;
    // the end is left out because it repeats the start. A quarter of it, with the end, gives 4
    // segments and 5 points.
    int segments = std::clamp(static_cast<int>(std::ceil(arc / 4)), 4, 256);
    std::vector<Point> points;
    int count = includeEnd ? segments + 1 : segments;
    for (int i = 0; i < count; ++i) {
        double a = fromAngle + (toAngle - fromAngle) * i / segments;
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return points;
}

// --- building the mesh ------------------------------------------------------------

// An open moveTo/lineTo path is filled as if closed (its line stays open).
void Shape::closePath() {
    if (_filling && _path.size() >= 3) fillPolygon(_path);
    _path.clear();
}

void Shape::addPolygon(const std::vector<Point>& points) {
    closePath();
    if (_filling) fillPolygon(points);
    for (size_t i = 0; i < points.size(); ++i) strokeSegment(points[i], points[(i + 1) % points.size()]);
    if (!points.empty()) _pen = points.front();
}

void Shape::fillPolygon(const std::vector<Point>& points) {
    std::vector<int> triangles = triangulate(points);
    if (triangles.empty()) return;
    // The triangles count from 0 within this polygon, so base shifts them past the vertices
    // already in the mesh. Every point is added, even those triangulate() dropped, to keep the
    // indices aligned.
    int base = static_cast<int>(_mesh.vertices.size());
    uint32_t color = packVertexColor(_fillColor, _fillAlpha);
    for (const auto& p : points)
        _mesh.vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0, 0, color});
    for (int i : triangles) _mesh.indices.push_back(base + i);
    addPrimitiveBounds(points, 0);
    setRequiresRedraw();
}

void Shape::strokeSegment(const Point& a, const Point& b) {
    // A negative or NaN thickness draws no line, while 0 still gives one that is 1 unit wide.
    if (std::isnan(_lineThickness) || _lineThickness < 0) return;
    if (!allFinite({a, b})) return;
    double length = Point::distance(a, b);
    if (length == 0) return;
    double half = std::max(_lineThickness, 1.0) / 2;
    // n is the normal with half the thickness as its length: from (0, 0) to (10, 0) at thickness 4
    // it is (0, 2), and the corners lie at y = 2 and y = -2. Each segment is a rectangle of its
    // own, with no join to the next.
    Point n{-(b.y - a.y) / length * half, (b.x - a.x) / length * half};
    std::vector<Point> corners{a + n, b + n, a - n, b - n};
    int base = static_cast<int>(_mesh.vertices.size());
    uint32_t color = packVertexColor(_lineColor, _lineAlpha);
    for (const auto& p : corners)
        _mesh.vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0, 0, color});
    for (int i : {0, 1, 2, 1, 3, 2}) _mesh.indices.push_back(base + i);
    addPrimitiveBounds(corners, 0);
    setRequiresRedraw();
}

void Shape::addPrimitiveBounds(const std::vector<Point>& points, double inflate) {
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const auto& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    _primitiveBounds.push_back(
        {minX - inflate, minY - inflate, maxX - minX + 2 * inflate, maxY - minY + 2 * inflate});
}

// --- display object ---------------------------------------------------------------

Rectangle Shape::getBounds(const DisplayObject* targetSpace) const {
    if (_primitiveBounds.empty()) return localRectBounds({}, targetSpace);
    Rectangle local = _primitiveBounds.front();
    double l = local.x, t = local.y, r = local.right(), b = local.bottom();
    for (const auto& p : _primitiveBounds) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.right());
        b = std::max(b, p.bottom());
    }
    return localRectBounds({l, t, r - l, b - t}, targetSpace);
}

DisplayObject* Shape::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    // Tests the boxes one by one rather than their union, so gaps between them are not hit. Within
    // a box the whole area counts: (9, 9) hits a filled circle of radius 10 round the origin.
    for (const auto& r : _primitiveBounds)
        if (localPoint.x >= r.x && localPoint.x <= r.right() && localPoint.y >= r.y &&
            localPoint.y <= r.bottom())
            return this;
    return nullptr;
}

void Shape::render(RenderSupport& support, const RenderState& state) {
    if (_mesh.indices.empty()) return;
    // The copy keeps the mesh in local coordinates, so the next frame starts from untouched
    // positions and alpha.
    std::vector<RenderVertex> vertices = _mesh.vertices;
    for (auto& v : vertices) {
        Point p = state.matrix.transform(v.x, v.y);
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        if (state.alpha != 1) v.color = scaleVertexAlpha(v.color, state.alpha);
    }
    support.drawTriangles(nullptr, vertices, _mesh.indices);
}

}  // namespace rt
