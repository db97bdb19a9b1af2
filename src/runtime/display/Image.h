#pragma once

#include <array>

#include "runtime/display/Quad.h"
#include "runtime/render/Texture.h"

namespace rt {

// A quad that shows a texture, tinted by its colours. A null or disposed
// texture draws nothing. Texture coordinates are per corner, as fractions of
// the texture's area (0..1).
class Image : public Quad {
public:
    // The image takes the texture's size.
    explicit Image(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return _texture; }
    // Swaps the texture; the size stays until `readjustSize()`.
    void setTexture(TexturePtr texture);
    // Gives the image the size of its texture (or, with arguments, any size).
    void readjustSize();
    using Quad::readjustSize;

    Point texCoords(int corner) const;
    void setTexCoords(int corner, double u, double v);  // throws std::out_of_range for a bad corner

    // Whether the texture is filtered when scaled (true) or drawn with nearest pixels.
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool value) { _smoothing = value; }

    void render(RenderSupport& support, const RenderState& state) override;
    void dispose() override;

private:
    // The corners' coordinates in the root texture, made again when the
    // texture, its pixels or the texture coordinates change.
    void updateRootUvs();

    TexturePtr _texture;
    std::array<Point, 4> _texCoords;
    bool _smoothing = true;
    std::array<float, 8> _rootUvs{};
    const Texture* _uvTexture = nullptr;
    uint64_t _uvVersion = 0;
};

}  // namespace rt
