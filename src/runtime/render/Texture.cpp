/*
 * Holds pictures as root textures with pixels and as regions that refer to them through their
 * parents, and maps points of the shown area to root pixels. Version, disposal and the place of
 * the pixels are kept in the root, which regions reach through `root()`. The pixels are either in
 * the root's own buffer or, after `handOverPixels`, behind the keeper in its GPU cache, with only
 * the size left here. Code that edits them in place first calls `takeBackPixels`. New or edited
 * pixels raise both the root's version, which tells renderers to upload, and a global change
 * count.
 */
#include "runtime/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace rt {

uint32_t PixelData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    // Inside the size there may still be no bytes: a root that handed its pixels over keeps its
    // width and height with an empty buffer.
    if (i + 3 >= rgba.size()) return 0;
    // The bytes 255, 0, 0, 128 give 0xFF000080.
    return (uint32_t(rgba[i]) << 24) | (uint32_t(rgba[i + 1]) << 16) | (uint32_t(rgba[i + 2]) << 8) |
           uint32_t(rgba[i + 3]);
}

uint8_t PixelData::alphaAt(double x, double y) const {
    if (!(x >= 0) || !(y >= 0) || x >= width || y >= height) return 0;  // NaN fails too
    return alpha(int(std::floor(x)), int(std::floor(y)));
}

std::shared_ptr<Texture> Texture::fromPixels(PixelData pixels) {
    // Negative sizes are refused first, since the cast to size_t would turn them into huge
    // numbers.
    if (pixels.width < 0 || pixels.height < 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4)
        throw std::invalid_argument("Texture::fromPixels: pixel buffer does not match its size");
    auto t = std::shared_ptr<Texture>(new Texture());
    t->_region = {0, 0, double(pixels.width), double(pixels.height)};
    t->_pixels = std::move(pixels);
    return t;
}

std::shared_ptr<Texture> Texture::solid(int width, int height, uint32_t rgba) {
    PixelData p;
    p.width = width;
    p.height = height;
    p.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = uint8_t(rgba >> 24);
        p.rgba[i + 1] = uint8_t(rgba >> 16);
        p.rgba[i + 2] = uint8_t(rgba >> 8);
        p.rgba[i + 3] = uint8_t(rgba);
    }
    return fromPixels(std::move(p));
}

std::shared_ptr<Texture> Texture::fromRegion(std::shared_ptr<Texture> parent, const Rectangle& region,
                                             std::optional<Rectangle> frame, bool rotated) {
    if (!parent) throw std::invalid_argument("Texture::fromRegion: parent texture is null");
    // The parent's region is already in root pixels, so one addition is enough at any depth: a
    // region at (10, 5) of a parent stored at (100, 40) lands at (110, 45). The parent is moved
    // from last because that sum reads it.
    auto t = std::shared_ptr<Texture>(new Texture());
    // Regions are given relative to the parent; store them in root pixels.
    t->_region = {parent->_region.x + region.x, parent->_region.y + region.y, region.width, region.height};
    t->_frame = frame;
    t->_rotated = rotated;
    t->_parent = std::move(parent);
    return t;
}

double Texture::width() const {
    if (_frame) return _frame->width;
    // A rotated region stored as 20 x 50 is shown as 50 x 20.
    return _rotated ? _region.height : _region.width;
}

double Texture::height() const {
    if (_frame) return _frame->height;
    return _rotated ? _region.width : _region.height;
}

void Texture::rootUv(double fx, double fy, double& u, double& v) const {
    // Shown area -> trimmed content area.
    double cw = _rotated ? _region.height : _region.width;
    double ch = _rotated ? _region.width : _region.height;
    double px = fx * width(), py = fy * height();
    if (_frame) {
        // With a frame x of -3, the shown point 3 is the content's left edge. Points in the
        // trimmed margin give fractions outside 0..1.
        px += _frame->x;
        py += _frame->y;
    }
    double cx = cw > 0 ? px / cw : 0, cy = ch > 0 ? py / ch : 0;
    double rx, ry;  // fractions of the stored region
    // For a rotated region at (100, 40), 20 x 50, untrimmed, in a 200 x 100 root, the shown
    // top-left corner gives rx = 1 and ry = 0, so u = 120 / 200 = 0.6 and v = 40 / 100 = 0.4: the
    // stored top-right corner.
    if (_rotated) {
        // Stored 90° clockwise: content (x, y) sits at region (1 - y, x).
        rx = 1 - cy;
        ry = cx;
    } else {
        rx = cx;
        ry = cy;
    }
    const int pw = pixelWidth(), ph = pixelHeight();
    // A disposed root has size 0; dividing by 1 instead keeps the result finite.
    double rw = pw > 0 ? pw : 1, rh = ph > 0 ? ph : 1;
    u = (_region.x + rx * _region.width) / rw;
    v = (_region.y + ry * _region.height) / rh;
}

uint8_t Texture::alphaAt(double x, double y) const {
    if (disposed()) return 0;
    double w = width(), h = height();
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    double cx = x + (_frame ? _frame->x : 0), cy = y + (_frame ? _frame->y : 0);
    double cw = _rotated ? _region.height : _region.width;
    double ch = _rotated ? _region.width : _region.height;
    if (cx < 0 || cy < 0 || cx >= cw || cy >= ch) return 0;
    double rx = _rotated ? (_region.width - 1 - cy) : cx;
    double ry = _rotated ? cx : cy;
    const int px = int(std::floor(_region.x + rx)), py = int(std::floor(_region.y + ry));
    const Texture& owner = *root();
    if (!owner._handedOver) return owner._pixels.alpha(px, py);
    // The keeper answers only for points inside the root, so the bounds are tested here against
    // the size that stayed behind.
    if (px < 0 || py < 0 || px >= owner._pixels.width || py >= owner._pixels.height) return 0;
    return owner._gpu.keeper ? uint8_t(owner._gpu.keeper->pixel(px, py) & 0xff) : 0;
}

PixelData Texture::readPixels() const {
    const Texture& owner = *root();
    if (!owner._handedOver) return owner._pixels;
    return owner._gpu.keeper ? owner._gpu.keeper->copyPixels() : PixelData{};
}

const PixelData* Texture::ownPixels() const {
    const Texture& owner = *root();
    return owner._handedOver ? nullptr : &owner._pixels;
}

void Texture::handOverPixels(const PixelKeeper& keeper) {
    Texture& owner = *root();
    // The cast to void yields the address of the whole object, which matches the handle even where
    // the keeper is a base at another offset. As the handle owns that object, the raw pointer
    // stays valid while the cache holds it.
    if (owner._gpu.handle.get() != dynamic_cast<const void*>(&keeper))
        throw std::logic_error("Texture::handOverPixels: the keeper is not the texture's GPU copy");
    owner._gpu.keeper = &keeper;
    owner._handedOver = true;
    owner._pixels.rgba = PixelBytes{};
}

PixelData& Texture::takeBackPixels() {
    Texture& owner = *root();
    if (owner._handedOver) {
        // Read while the flag is still set; once it is cleared, `readPixels` would return the
        // emptied buffer.
        PixelData back = readPixels();
        owner._handedOver = false;
        // The renderer's next use takes them over again.
        ++owner._version;
        if (back.width == owner._pixels.width && back.height == owner._pixels.height)
            owner._pixels = std::move(back);
        else
            owner._pixels = PixelData{};  // lost with their renderer: nothing to draw
    }
    return owner._pixels;
}

namespace {

// Relaxed order suffices for a bare count: seeing a new value does not make the changed pixels
// visible to another thread.
std::atomic<uint64_t> g_pixelChanges{0};

}  // namespace

uint64_t Texture::pixelChanges() {
    return g_pixelChanges.load(std::memory_order_relaxed);
}

void Texture::dispose() {
    Texture* r = root();
    // Disposing twice counts once. Called on a region, this empties the whole root and so its
    // other regions too.
    if (!r->_disposed) g_pixelChanges.fetch_add(1, std::memory_order_relaxed);
    r->_disposed = true;
    r->_pixels = PixelData{};
    r->_handedOver = false;
    r->_gpu = GpuCache{};
}

void Texture::setPixels(PixelData pixels) {
    if (_parent) throw std::logic_error("Texture::setPixels: only a root texture owns pixels");
    _region = {0, 0, double(pixels.width), double(pixels.height)};
    _pixels = std::move(pixels);
    // Pixels still held by a keeper are ignored from here on, and a disposed texture comes back to
    // life. Regions made earlier keep their stored rectangles, even if the size changes.
    _handedOver = false;
    _disposed = false;
    _bled = false;
    ++_version;
    g_pixelChanges.fetch_add(1, std::memory_order_relaxed);
}

void Texture::bleedEdges() {
    Texture& owner = *root();
    // Leaving before `takeBackPixels` matters: taking handed-over pixels back raises the version
    // and forces another upload.
    if (owner._bled) return;
    PixelData& p = owner.takeBackPixels();
    const size_t w = size_t(std::max(p.width, 0)), h = size_t(std::max(p.height, 0));
    if (owner._bled || p.rgba.size() < w * h * 4) return;
    owner._bled = true;
    // Read from the pixels as they were, so that a colour spreads by one pixel only.
    const PixelBytes was = p.rgba;
    auto at = [&](size_t x, size_t y) { return &was[(y * w + x) * 4]; };
    bool changed = false;
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x) {
            if (at(x, y)[3] != 0) continue;
            unsigned sum[3] = {0, 0, 0}, n = 0;
            auto take = [&](size_t nx, size_t ny) {
                const uint8_t* q = at(nx, ny);
                // Transparent neighbours are left out, as their colour is never seen and would
                // spoil the average.
                if (q[3] == 0) return;
                for (int c = 0; c < 3; ++c) sum[c] += q[c];
                ++n;
            };
            if (x > 0) take(x - 1, y);
            if (x + 1 < w) take(x + 1, y);
            if (y > 0) take(x, y - 1);
            if (y + 1 < h) take(x, y + 1);
            // Without a visible neighbour the pixel stays as it is, and the division below never
            // meets zero. Neighbours (200, 0, 0) and (100, 50, 0) give (150, 25, 0).
            if (n == 0) continue;
            uint8_t* out = &p.rgba[(y * w + x) * 4];
            for (int c = 0; c < 3; ++c) out[c] = uint8_t(sum[c] / n);
            changed = true;
        }
    if (changed) {
        ++owner._version;
        g_pixelChanges.fetch_add(1, std::memory_order_relaxed);
    }
}

}  // namespace rt
