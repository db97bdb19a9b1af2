#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Texture.h"

namespace rt {

class Renderer;

// A colour filter for display objects: each pixel's straight-alpha RGBA
// becomes a 4 x 5 matrix times (R, G, B, A, 1), offsets in 0..255 units:
// R' = m[0]R + m[1]G + m[2]B + m[3]A + m[4], and so on for G, B and A.
//
// Set on an object (`setFilter`), it draws the object alone into a bitmap
// offscreen, applies the matrix to the pixels and draws that bitmap in the
// object's place. The bitmap is made again only when what the object draws
// (or the matrix) changes; moving the object or fading it does not.
class ColorMatrixFilter : public DisplayObjectFilter {
public:
    using Matrix = std::array<double, 20>;
    // The largest bitmap side, in pixels; larger objects are cut.
    static constexpr int MAX_SIDE = 4096;

    explicit ColorMatrixFilter(const Matrix& matrix = identity());
    ~ColorMatrixFilter() override;

    static Matrix identity();
    const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& matrix);
    // Back to the identity.
    void reset();

    // Each adds its effect after what the matrix already does. Values
    // typically run from -1 to 1; 0 changes nothing.
    void adjustBrightness(double value);
    void adjustSaturation(double value);
    void adjustContrast(double value);
    // Appends another matrix: its effect follows the current one.
    void concat(const Matrix& after);

    // The matrix applied to pixels in place.
    void applyTo(PixelData& pixels) const;

    void render(DisplayObject& target, RenderSupport& support, const RenderState& state) override;

    // How many bitmaps the filter has made (each made again after a change).
    int renderCount() const { return _renderCount; }

private:
    struct Recording;
    bool rasterize(const Recording& recording, double scale);

    Matrix _matrix;
    bool _matrixChanged = true;
    std::unique_ptr<Recording> _last;
    std::unique_ptr<Renderer> _offscreen;
    TexturePtr _texture;
    Rectangle _area;  // the bitmap's area in the object's coordinates
    double _scale = 0;
    int _renderCount = 0;
    // No offscreen drawing here: the object is shown unfiltered from then on.
    bool _failed = false;
};

}  // namespace rt
