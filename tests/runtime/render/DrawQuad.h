#pragma once

#include <array>
#include <cstdint>

#include "runtime/render/Renderer.h"

namespace rendertest {

// A quad from (x, y) to (x + w, y + h) showing the whole of `texture` (or flat colour), as two triangles.
inline void drawQuad(rt::Renderer& r, const rt::Texture* texture, float x, float y, float w, float h,
                     uint32_t color = 0xffffffff) {
    static constexpr std::array<int, 6> QUAD = {0, 1, 2, 1, 3, 2};
    std::array<rt::RenderVertex, 4> v = {
        rt::RenderVertex{x, y, 0, 0, color}, rt::RenderVertex{x + w, y, 1, 0, color},
        rt::RenderVertex{x, y + h, 0, 1, color}, rt::RenderVertex{x + w, y + h, 1, 1, color}};
    r.drawTriangles(texture, v, QUAD);
}

}  // namespace rendertest
