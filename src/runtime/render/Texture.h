#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geom/Rectangle.h"
#include "runtime/render/PixelBytes.h"

namespace rt {

// Straight-alpha RGBA8 pixels, row by row, 4 bytes a pixel.
struct PixelData {
    int width = 0;
    int height = 0;
    PixelBytes rgba;  // resize leaves new bytes unset: fill them

    uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA; 0 outside
    uint8_t alpha(int x, int y) const { return static_cast<uint8_t>(pixel(x, y) & 0xff); }
    // The alpha of the pixel holding a point (pixels are 1 x 1 from their
    // top-left corner); 0 outside. Hit tests on drawn pixels use it.
    uint8_t alphaAt(double x, double y) const;
};

// A texture is a region of a root texture's pixels. Root textures own the
// pixels on the CPU side; a renderer uploads them on first use and keeps its
// GPU copy in `gpuCache` (so textures exist without any renderer, as in tests).
// A software renderer's copy is in main memory and can be read back: the
// root then hands its pixels over to it and keeps their size alone, so that
// a picture is held once.
// Sub-textures (atlas regions) may carry a trim frame: `frame` is the frame
// rectangle in the region's own coordinates (x, y are zero or negative), so
// the texture reports the untrimmed size.
class Texture {
public:
    static std::shared_ptr<Texture> fromPixels(PixelData pixels);
    // A texture of one colour (0xRRGGBBAA).
    static std::shared_ptr<Texture> solid(int width, int height, uint32_t rgba);
    static std::shared_ptr<Texture> fromRegion(std::shared_ptr<Texture> parent, const Rectangle& region,
                                               std::optional<Rectangle> frame = {}, bool rotated = false);

    // Width and height as shown: the frame size when trimmed, else the region size.
    double width() const;
    double height() const;
    // The region in the root's pixels (rotated regions are stored 90° clockwise).
    const Rectangle& region() const { return _region; }
    const std::optional<Rectangle>& frame() const { return _frame; }
    bool rotated() const { return _rotated; }

    Texture* root() { return _parent ? _parent->root() : this; }
    const Texture* root() const { return _parent ? _parent->root() : this; }
    // The root's size in pixels.
    int pixelWidth() const { return root()->_pixels.width; }
    int pixelHeight() const { return root()->_pixels.height; }
    // A copy of the root's pixels, wherever they are held; empty once disposed.
    PixelData readPixels() const;
    // The root's own pixels, or null while a renderer holds them.
    const PixelData* ownPixels() const;

    // Maps a point given as fractions (0..1) of the region's shown, untrimmed
    // area into root texture coordinates (0..1).
    void rootUv(double fx, double fy, double& u, double& v) const;
    // Alpha (0..255) at a point of the shown area, in pixels; 0 in the trimmed margin.
    uint8_t alphaAt(double x, double y) const;

    // Frees the pixels of a root texture (and its GPU copy); its regions then draw nothing.
    void dispose();
    bool disposed() const { return root()->_disposed; }

    // Bumped whenever a root's pixels change so renderers re-upload.
    uint64_t version() const { return root()->_version; }
    // Counts the pixel changes and releases of every texture (any thread),
    // so that a stage can tell whether its picture may have changed.
    static uint64_t pixelChanges();
    // Replaces a root texture's pixels (render targets, text redraws).
    void setPixels(PixelData pixels);
    // Gives each fully transparent pixel beside a visible one the average
    // colour of its visible neighbours (its alpha stays 0), so that a smooth
    // scale blends a picture's edge with its own colour rather than with
    // black and draws no dark fringe. Once for a root's pixels; pictures meant
    // to tile (the map's ground) need it, as they meet edge to edge.
    void bleedEdges();

    // What holds a root's pixels in its stead (a software renderer's copy),
    // and gives them back.
    class PixelKeeper {
    public:
        virtual ~PixelKeeper() = default;
        // The pixels, straight alpha; empty when they are lost.
        virtual PixelData copyPixels() const = 0;
        // 0xRRGGBBAA of one pixel inside the root; 0 when lost.
        virtual uint32_t pixel(int x, int y) const = 0;
    };

    // A renderer's GPU copy of a root texture. Only renderers touch these.
    struct GpuCache {
        const void* owner = nullptr;
        uint64_t version = 0;
        std::shared_ptr<void> handle;
        // The handle's object, when the root's pixels are held there.
        const PixelKeeper* keeper = nullptr;
    };
    GpuCache& gpuCache() { return root()->_gpu; }
    // The renderer whose copy `gpuCache` holds takes the root's pixels over
    // from `keeper` (the cache's handle): the root frees its own.
    void handOverPixels(const PixelKeeper& keeper);

private:
    Texture() = default;
    // The root's pixels back in its own hands (from the renderer that held them).
    PixelData& takeBackPixels();

    std::shared_ptr<Texture> _parent;
    // A root's pixels: its own, or only their size while `_gpu.keeper` holds them.
    PixelData _pixels;
    bool _handedOver = false;
    Rectangle _region;
    std::optional<Rectangle> _frame;
    bool _rotated = false;
    bool _disposed = false;
    bool _bled = false;
    uint64_t _version = 1;
    GpuCache _gpu;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace rt
