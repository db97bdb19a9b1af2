#pragma once

#include <array>
#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace rt {

// A rectangle of flat colour, (0, 0) to (width, height) in local coordinates.
// Corners are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right.
class Quad : public DisplayObject {
public:
    explicit Quad(double width = 0, double height = 0, uint32_t color = 0xffffff);

    // The colour of corner 0 (0xRRGGBB); setting it colours every corner.
    uint32_t color() const { return _colors[0]; }
    virtual void setColor(uint32_t rgb);
    uint32_t vertexColor(int corner) const;
    void setVertexColor(int corner, uint32_t rgb);  // throws std::out_of_range for a bad corner

    // The unscaled size.
    double quadWidth() const { return _quadWidth; }
    double quadHeight() const { return _quadHeight; }
    // Gives the quad a new unscaled size.
    void readjustSize(double width, double height);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, const RenderState& state) override;

protected:
    // Fills `out` with the four corners in target space, tinted by the corner
    // colours and `state.alpha`; subclasses add texture coordinates.
    void buildVertices(const RenderState& state, std::array<RenderVertex, 4>& out) const;
    static const std::array<int, 6>& quadIndices();

private:
    double _quadWidth;
    double _quadHeight;
    std::array<uint32_t, 4> _colors;
};

}  // namespace rt
