/*
 * Holds a size and four corner colours and turns them into four tinted vertices at draw time. The
 * colour setters mask to 24 bits and ask for a redraw; buildVertices() applies the matrix and the
 * alpha of the render state, so the quad itself keeps no transformed data. render() passes a null
 * texture for a flat fill.
 */
#include "runtime/display/Quad.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/display/VertexColor.h"

namespace rt {

namespace {

void checkCorner(int corner) {
    if (corner < 0 || corner > 3) throw std::out_of_range("Invalid vertex index");
}

}  // namespace

Quad::Quad(double width, double height, uint32_t color) : _quadWidth(width), _quadHeight(height) {
    _colors.fill(color & 0xffffff);
}

void Quad::setColor(uint32_t rgb) {
    _colors.fill(rgb & 0xffffff);
    setRequiresRedraw();
}

uint32_t Quad::vertexColor(int corner) const {
    checkCorner(corner);
    return _colors[static_cast<size_t>(corner)];
}

void Quad::setVertexColor(int corner, uint32_t rgb) {
    checkCorner(corner);
    _colors[static_cast<size_t>(corner)] = rgb & 0xffffff;
    setRequiresRedraw();
}

void Quad::readjustSize(double width, double height) {
    _quadWidth = width;
    _quadHeight = height;
    setRequiresRedraw();
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    return localRectBounds({0, 0, _quadWidth, _quadHeight}, targetSpace);
}

const std::array<int, 6>& Quad::quadIndices() {
    return RenderSupport::QUAD_INDICES;
}

void Quad::buildVertices(const RenderState& state, std::array<RenderVertex, 4>& out) const {
    // The order runs row by row, not round the outline, and has to match the corner numbers that
    // index _colors.
    const Point corners[4] = {{0, 0}, {_quadWidth, 0}, {0, _quadHeight}, {_quadWidth, _quadHeight}};
    uint32_t alpha = packVertexColor(0, state.alpha);
    for (size_t i = 0; i < 4; ++i) {
        Point p = state.matrix.transform(corners[i]);
        out[i].x = static_cast<float>(p.x);
        out[i].y = static_cast<float>(p.y);
        // The colour moves up to make room for alpha in the low byte: 0x3366cc becomes 0x3366cc00
        // before the alpha is merged in.
        out[i].color = ((_colors[i] & 0xffffff) << 8) | alpha;
    }
}

void Quad::render(RenderSupport& support, const RenderState& state) {
    std::array<RenderVertex, 4> vertices;
    buildVertices(state, vertices);
    support.drawQuad(nullptr, vertices);
}

}  // namespace rt
