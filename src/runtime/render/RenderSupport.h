#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "runtime/geom/Rectangle.h"
#include "runtime/render/Texture.h"

namespace rt {

// One vertex in global (stage) coordinates; `color` is 0xRRGGBBAA and
// multiplies the texture (straight alpha).
struct RenderVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint32_t color = 0xffffffff;
};

// The smallest rectangle that holds the vertices' positions (empty for none).
inline Rectangle boundsOf(std::span<const RenderVertex> vertices) {
    if (vertices.empty()) return {};
    float left = vertices[0].x, right = left, top = vertices[0].y, bottom = top;
    for (const RenderVertex& v : vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    return {left, top, double(right) - left, double(bottom) - top};
}

// What display objects draw through. The renderer implements it over
// SDL_Renderer; tests may implement it to record draw calls.
class RenderSupport {
public:
    virtual ~RenderSupport() = default;
    // Triangles of a texture (or of flat colour when `texture` is null).
    virtual void drawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                               std::span<const int> indices) = 0;
    // A quad: the corners of a rectangle in its own space (top left, top
    // right, bottom left, bottom right) as the triangles 0 1 2 and 1 3 2.
    // Renderers may take a faster road for the quads most objects are.
    virtual void drawQuad(const Texture* texture, const std::array<RenderVertex, 4>& corners) {
        drawTriangles(texture, corners, QUAD_INDICES);
    }
    static constexpr std::array<int, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};
    // Clips everything drawn until the matching pop to a global rectangle
    // (intersected with the current clip).
    virtual void pushClipRect(const Rectangle& globalRect) = 0;
    virtual void popClipRect() = 0;
};

}  // namespace rt
