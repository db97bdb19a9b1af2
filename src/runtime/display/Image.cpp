/*
 * Draws a textured quad whose corners carry texture coordinates as fractions of the texture's
 * content. Changing the texture or a corner only marks the cached root-texture coordinates stale
 * and asks for a redraw. `render` recomputes them when the texture or its version differs from
 * what they were made for, then submits four vertices. With a null or disposed texture it draws
 * nothing.
 */
#include "runtime/display/Image.h"

#include <stdexcept>

namespace rt {

namespace {

void checkCorner(int corner) {
    if (corner < 0 || corner > 3) throw std::out_of_range("Invalid vertex index");
}

}  // namespace

// The base is initialised before `_texture`, so the size is read before the pointer is moved from.
// A null texture gives a 0 by 0 quad.
Image::Image(TexturePtr texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0, 0xffffff),
      _texture(std::move(texture)),
      _texCoords{Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}} {}

void Image::setTexture(TexturePtr texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    // The cache is matched by address, which a later texture could reuse, so it is dropped here.
    // The quad keeps its size until `readjustSize`.
    _uvTexture = nullptr;
    setRequiresRedraw();
}

void Image::readjustSize() {
    if (_texture)
        Quad::readjustSize(_texture->width(), _texture->height());
    else
        Quad::readjustSize(0, 0);
}

Point Image::texCoords(int corner) const {
    checkCorner(corner);
    return _texCoords[static_cast<size_t>(corner)];
}

void Image::setTexCoords(int corner, double u, double v) {
    checkCorner(corner);
    _texCoords[static_cast<size_t>(corner)] = {u, v};
    _uvTexture = nullptr;
    setRequiresRedraw();
}

void Image::updateRootUvs() {
    const Texture& t = *_texture;
    double tw = t.width(), th = t.height();
    double cw = t.rotated() ? t.region().height : t.region().width;
    double ch = t.rotated() ? t.region().width : t.region().height;
    // Negating the frame's origin gives the content's offset: with frame x -10, shown width 100
    // and content width 60, corner values 0 and 1 become 0.1 and 0.7.
    double offX = t.frame() ? -t.frame()->x : 0, offY = t.frame() ? -t.frame()->y : 0;
    for (size_t i = 0; i < 4; ++i) {
        // Content fraction -> fraction of the shown area -> root texture.
        double fx = tw > 0 ? (offX + _texCoords[i].x * cw) / tw : 0;
        double fy = th > 0 ? (offY + _texCoords[i].y * ch) / th : 0;
        double u, v;
        t.rootUv(fx, fy, u, v);
        _rootUvs[2 * i] = static_cast<float>(u);
        _rootUvs[2 * i + 1] = static_cast<float>(v);
    }
    _uvTexture = &t;
    _uvVersion = t.version();
}

void Image::render(RenderSupport& support, const RenderState& state) {
    if (!_texture || _texture->disposed()) return;
    const Texture& t = *_texture;
    std::array<RenderVertex, 4> vertices;
    buildVertices(state, vertices);
    if (t.frame()) {
        // A trimmed texture draws only its content rectangle inside the shown
        // area, so that nothing beyond its atlas region is sampled. Texture
        // coordinates are fractions of that content.
        double tw = t.width(), th = t.height();
        double cw = t.rotated() ? t.region().height : t.region().width;
        double ch = t.rotated() ? t.region().width : t.region().height;
        double offX = -t.frame()->x, offY = -t.frame()->y;
        // Scales from texture size to quad size: a quad 200 wide showing a texture 100 wide
        // doubles offset 10 to 20.
        double sx = tw > 0 ? quadWidth() / tw : 0, sy = th > 0 ? quadHeight() / th : 0;
        const Rectangle content{offX * sx, offY * sy, cw * sx, ch * sy};
        const Point corners[4] = {{content.x, content.y},
                                  {content.right(), content.y},
                                  {content.x, content.bottom()},
                                  {content.right(), content.bottom()}};
        // Replaces only the positions; what else `buildVertices` set stays.
        for (size_t i = 0; i < 4; ++i) {
            Point p = state.matrix.transform(corners[i]);
            vertices[i].x = static_cast<float>(p.x);
            vertices[i].y = static_cast<float>(p.y);
        }
    }
    if (_uvTexture != &t || _uvVersion != t.version()) updateRootUvs();
    for (size_t i = 0; i < 4; ++i) {
        vertices[i].u = _rootUvs[2 * i];
        vertices[i].v = _rootUvs[2 * i + 1];
    }
    support.drawQuad(_texture.get(), vertices);
}

void Image::dispose() {
    if (isDisposed()) return;
    // Gives up this image's share of the texture; the null pointer makes `render` return early.
    _texture.reset();
    Quad::dispose();
}

}  // namespace rt
