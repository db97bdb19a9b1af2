#pragma once

#include <array>
#include <cstdint>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Texture.h"

namespace rt {

// A texture cut by a grid rectangle into nine cells: the corners keep their
// size, the edges stretch along one axis and the centre along both. The
// width and height setters resize the image (they do not scale it). When the
// image is narrower (or lower) than its two corners, the corners shrink
// alike.
class Scale9Image : public DisplayObject {
public:
    // `scale9Grid` is in the texture's pixels; it is kept within the texture.
    Scale9Image(TexturePtr texture, const Rectangle& scale9Grid);

    const TexturePtr& texture() const { return _texture; }
    void setTexture(TexturePtr texture);
    const Rectangle& scale9Grid() const { return _grid; }
    void setScale9Grid(const Rectangle& grid);
    // Gives the image the size of its texture.
    void readjustSize();

    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool value) { _smoothing = value; }

    void setWidth(double value) override;
    void setHeight(double value) override;
    // The unscaled size.
    double imageWidth() const { return _width; }
    double imageHeight() const { return _height; }
    void setSize(double width, double height);

    // The 4 x 4 grid of vertex positions in local coordinates, row by row.
    std::array<Point, 16> vertexPositions() const;

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, const RenderState& state) override;
    void dispose() override;

private:
    void clampGrid();
    // Column (or row) edges: 0, the first cut, the second cut and the full size.
    static std::array<double, 4> edges(double size, double textureSize, double cutStart, double cutEnd);

    TexturePtr _texture;
    Rectangle _grid;
    double _width = 0;
    double _height = 0;
    uint32_t _color = 0xffffff;
    bool _smoothing = true;
};

}  // namespace rt
