/*
 * Draws a texture as a 4 x 4 grid of vertices, whose inner lines are cuts taken from the grid
 * rectangle. clampGrid() runs whenever the texture or the grid changes, so the cuts lie within the
 * texture by the time edges() turns them into positions and render() into texture fractions. Size
 * is kept apart from the display object's scale: the width and height setters end in setSize(),
 * and a new texture leaves the size alone.
 */
#include "runtime/display/Scale9Image.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/VertexColor.h"

namespace rt {

Scale9Image::Scale9Image(TexturePtr texture, const Rectangle& scale9Grid)
    : _texture(std::move(texture)), _grid(scale9Grid) {
    clampGrid();
    readjustSize();
}

void Scale9Image::setTexture(TexturePtr texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    clampGrid();
    setRequiresRedraw();
}

void Scale9Image::setScale9Grid(const Rectangle& grid) {
    _grid = grid;
    clampGrid();
    setRequiresRedraw();
}

// A grid from outside data may reach beyond the texture or be negative; it is
// cut to the texture so that no cell samples outside it.
void Scale9Image::clampGrid() {
    // Without a texture the limits are 0 and the grid collapses to nothing. The cut grid replaces
    // the one given, so a larger texture set later does not restore what was cut off.
    double tw = _texture ? _texture->width() : 0, th = _texture ? _texture->height() : 0;
    auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    double left = std::clamp(finite(_grid.x), 0.0, tw);
    double top = std::clamp(finite(_grid.y), 0.0, th);
    // The right edge is measured from the unclamped x: x = -10 with width 30 gives left 0 and
    // right 20, not 30.
    double right = std::clamp(finite(_grid.x + std::max(0.0, finite(_grid.width))), left, tw);
    double bottom = std::clamp(finite(_grid.y + std::max(0.0, finite(_grid.height))), top, th);
    _grid = {left, top, right - left, bottom - top};
}

void Scale9Image::readjustSize() {
    setSize(_texture ? _texture->width() : 0, _texture ? _texture->height() : 0);
}

void Scale9Image::setColor(uint32_t rgb) {
    _color = rgb & 0xffffff;
    setRequiresRedraw();
}

// The size is set so that the bounds in the parent get the value (for an
// unrotated image); the scale stays.
void Scale9Image::setWidth(double value) {
    // At a scale of 0.5 a value of 100 gives a local width of 200. A scale of 0 cannot divide, so
    // the value is taken as it is.
    double s = std::abs(scaleX());
    setSize(s > 0 ? value / s : value, _height);
}

void Scale9Image::setHeight(double value) {
    double s = std::abs(scaleY());
    setSize(_width, s > 0 ? value / s : value);
}

void Scale9Image::setSize(double width, double height) {
    _width = std::isfinite(width) ? std::max(0.0, width) : 0;
    _height = std::isfinite(height) ? std::max(0.0, height) : 0;
    setRequiresRedraw();
}

std::array<double, 4> Scale9Image::edges(double size, double textureSize, double cutStart, double cutEnd) {
    double first = cutStart, last = textureSize - cutEnd;
    double sides = first + last;
    // For a texture of 60 cut at 20 and 40, a size of 100 gives 0, 20, 80, 100. At a size of 30
    // both sides shrink by 30 / 40 to 15, giving 0, 15, 15, 30, so the middle has no width and the
    // edges do not cross.
    if (sides > size && sides > 0) {
        first *= size / sides;
        last *= size / sides;
    }
    return {0, first, size - last, size};
}

std::array<Point, 16> Scale9Image::vertexPositions() const {
    double tw = _texture ? _texture->width() : 0, th = _texture ? _texture->height() : 0;
    auto xs = edges(_width, tw, _grid.x, _grid.right());
    auto ys = edges(_height, th, _grid.y, _grid.bottom());
    std::array<Point, 16> out;
    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 4; ++c) out[r * 4 + c] = {xs[c], ys[r]};
    return out;
}

Rectangle Scale9Image::getBounds(const DisplayObject* targetSpace) const {
    return localRectBounds({0, 0, _width, _height}, targetSpace);
}

void Scale9Image::render(RenderSupport& support, const RenderState& state) {
    if (!_texture || _texture->disposed()) return;
    const Texture& t = *_texture;
    double tw = t.width(), th = t.height();
    if (tw <= 0 || th <= 0) return;
    // Fractions of the shown area; kept within the content of a trimmed texture.
    double cw = t.rotated() ? t.region().height : t.region().width;
    double ch = t.rotated() ? t.region().width : t.region().height;
    double offX = t.frame() ? -t.frame()->x : 0, offY = t.frame() ? -t.frame()->y : 0;
    const double us[4] = {0, _grid.x / tw, _grid.right() / tw, 1};
    const double vs[4] = {0, _grid.y / th, _grid.bottom() / th, 1};

    std::array<Point, 16> positions = vertexPositions();
    std::array<RenderVertex, 16> vertices;
    uint32_t color = packVertexColor(_color, state.alpha);
    for (size_t r = 0; r < 4; ++r) {
        for (size_t c = 0; c < 4; ++c) {
            RenderVertex& v = vertices[r * 4 + c];
            Point p = state.matrix.transform(positions[r * 4 + c]);
            v.x = static_cast<float>(p.x);
            v.y = static_cast<float>(p.y);
            v.color = color;
            // The outer fractions 0 and 1 would sample the trimmed border. With a width of 64,
            // content 56 wide and an offset of 4, they become 0.0625 and 0.9375.
            double fx = std::clamp(us[c], offX / tw, (offX + cw) / tw);
            double fy = std::clamp(vs[r], offY / th, (offY + ch) / th);
            double u, vv;
            t.rootUv(fx, fy, u, vv);
            v.u = static_cast<float>(u);
            v.v = static_cast<float>(vv);
        }
    }
    std::array<int, 54> indices;
    size_t k = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Four vertices make a row, so the one below is 4 further on. Cell r = 1, c = 2 uses
            // 6, 7, 10 and 7, 11, 10.
            int tl = r * 4 + c, tr = tl + 1, bl = tl + 4, br = tl + 5;
            for (int i : {tl, tr, bl, tr, br, bl}) indices[k++] = i;
        }
    }
    support.drawTriangles(_texture.get(), vertices, indices);
}

void Scale9Image::dispose() {
    if (isDisposed()) return;
    _texture.reset();
    DisplayObject::dispose();
}

}  // namespace rt
