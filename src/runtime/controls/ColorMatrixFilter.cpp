/*
 * Captures a display object's draw calls, replays them into an offscreen bitmap, runs the colour
 * matrix over its pixels and draws the result as one textured quad. Each render records the target
 * with a default RenderState and compares the recording with the one kept from the last pass; a
 * difference in calls, matrix or scale leads to rasterize, otherwise the kept texture is used
 * again. The matrix editors all end in setMatrix, which marks the bitmap stale. The object's own
 * transform and alpha enter only at the final quad.
 */
#include "runtime/controls/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/app/Log.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

// The three weights sum to 1, which is what lets the saturation matrix leave greys unchanged.
constexpr double LUMA_R = 0.299;
constexpr double LUMA_G = 0.587;
constexpr double LUMA_B = 0.114;

bool sameVertex(const RenderVertex& a, const RenderVertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

}  // namespace

// What the object drew, in its own coordinates.
struct ColorMatrixFilter::Recording : RenderSupport {
    // Only the fields of a call's kind are filled. The rest keep their defaults, so the comparison
    // can go over all the fields whatever the kind.
    struct Call {
        enum Kind { Draw, PushClip, PopClip } kind = Draw;
        const Texture* texture = nullptr;
        // Taken at recording time, so the same texture with another version counts as a change.
        uint64_t textureVersion = 0;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        Rectangle clip;
    };
    std::vector<Call> calls;

    void drawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                       std::span<const int> indices) override {
        Call call;
        call.texture = texture;
        call.textureVersion = texture ? texture->version() : 0;
        // The spans are copied because the recording outlives this call: render keeps it for
        // comparison with a later one.
        call.vertices.assign(vertices.begin(), vertices.end());
        call.indices.assign(indices.begin(), indices.end());
        calls.push_back(std::move(call));
    }
    void pushClipRect(const Rectangle& globalRect) override {
        Call call;
        call.kind = Call::PushClip;
        call.clip = globalRect;
        calls.push_back(std::move(call));
    }
    void popClipRect() override {
        Call call;
        call.kind = Call::PopClip;
        calls.push_back(std::move(call));
    }

    bool operator==(const Recording& other) const {
        if (calls.size() != other.calls.size()) return false;
        for (size_t i = 0; i < calls.size(); ++i) {
            const Call& a = calls[i];
            const Call& b = other.calls[i];
            // Equal vertex counts are settled here, so the loop below stays within both arrays.
            if (a.kind != b.kind || a.texture != b.texture || a.textureVersion != b.textureVersion ||
                !(a.clip == b.clip) || a.indices != b.indices || a.vertices.size() != b.vertices.size())
                return false;
            for (size_t v = 0; v < a.vertices.size(); ++v)
                if (!sameVertex(a.vertices[v], b.vertices[v])) return false;
        }
        return true;
    }

    // The area the triangles cover.
    Rectangle bounds() const {
        // The limits start inside out. With no vertices they stay infinite and the check at the
        // end gives an empty area, as it does for triangles squashed to a line. Clips are not
        // taken into account.
        double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
        for (const Call& call : calls)
            for (const RenderVertex& v : call.vertices) {
                minX = std::min(minX, double(v.x));
                minY = std::min(minY, double(v.y));
                maxX = std::max(maxX, double(v.x));
                maxY = std::max(maxY, double(v.y));
            }
        if (!(maxX > minX) || !(maxY > minY)) return {};
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

ColorMatrixFilter::ColorMatrixFilter(const Matrix& matrix) : _matrix(matrix) {}
ColorMatrixFilter::~ColorMatrixFilter() = default;

// Each row holds four weights and an offset, so the ones stand at 0, 6, 12 and 18.
ColorMatrixFilter::Matrix ColorMatrixFilter::identity() {
    return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

void ColorMatrixFilter::setMatrix(const Matrix& matrix) {
    _matrix = matrix;
    // Recordings hold draw calls only, so this flag is what tells render about a new matrix. It is
    // set even when the values are the same.
    _matrixChanged = true;
    setRequiresRedraw();
}

void ColorMatrixFilter::reset() {
    setMatrix(identity());
}

// Multiplies as if both matrices had a fifth row of 0, 0, 0, 0, 1. With a current scale of 2 and
// offset of -128, appending a brightness offset of 25.5 gives scale 2 and offset -102.5.
void ColorMatrixFilter::concat(const Matrix& after) {
    // Filled apart from _matrix, since every sum still reads the old values.
    Matrix result{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += after[row * 5 + k] * _matrix[k * 5 + column];
            if (column == 4) sum += after[row * 5 + 4];
            result[row * 5 + column] = sum;
        }
    }
    setMatrix(result);
}

void ColorMatrixFilter::adjustBrightness(double value) {
    // A NaN or infinity would stay in the matrix through every later concat, so such a value is
    // ignored.
    if (!std::isfinite(value)) return;
    double offset = value * 255;
    concat({1, 0, 0, 0, offset, 0, 1, 0, 0, offset, 0, 0, 1, 0, offset, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustSaturation(double value) {
    if (!std::isfinite(value)) return;
    // s weighs the pixel's own colour and inverse its grey. A value of -1 gives s = 0 and three
    // equal rows, a grey picture; 0 gives the identity. Each colour row sums to 1.
    double s = value + 1, inverse = 1 - s;
    double r = inverse * LUMA_R, g = inverse * LUMA_G, b = inverse * LUMA_B;
    concat({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustContrast(double value) {
    if (!std::isfinite(value)) return;
    // The offset holds 128 in place: a value of 0.5 gives s = 1.5 and offset -64, so 128 stays 128
    // while 200 becomes 236.
    double s = value + 1, offset = 128 * (1 - s);
    concat({s, 0, 0, 0, offset, 0, s, 0, 0, offset, 0, 0, s, 0, offset, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::applyTo(PixelData& pixels) const {
    // The smaller of what the buffer holds and what the dimensions claim, so a short buffer is not
    // overrun and a negative side gives no pixels.
    size_t count = std::min(pixels.rgba.size() / 4,
                            size_t(std::max(0, pixels.width)) * size_t(std::max(0, pixels.height)));
    const Matrix& m = _matrix;
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = &pixels.rgba[i * 4];
        // Copied first, because all four rows need the old channels while p is being overwritten.
        double in[4] = {double(p[0]), double(p[1]), double(p[2]), double(p[3])};
        for (int row = 0; row < 4; ++row) {
            const double* r = &m[size_t(row) * 5];
            double v = r[0] * in[0] + r[1] * in[1] + r[2] * in[2] + r[3] * in[3] + r[4];
            p[row] = static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
        }
    }
}

// Returns false when there is nothing to show, leaving the texture, area and scale as they were.
bool ColorMatrixFilter::rasterize(const Recording& recording, double scale) {
    Rectangle area = recording.bounds();
    if (area.isEmpty()) return false;
    // Whole pixels from the area's top-left corner.
    area.x = std::floor(area.x);
    area.y = std::floor(area.y);
    // The right edge is read from the recording again because moving area.x has shifted the area's
    // own. For x from 2.3 to 10.6 at scale 2, the left edge is 2 and the width is 17.2 rounded up,
    // 18 pixels.
    int width = static_cast<int>(
        std::min<double>(MAX_SIDE, std::ceil((recording.bounds().right() - area.x) * scale)));
    int height = static_cast<int>(
        std::min<double>(MAX_SIDE, std::ceil((recording.bounds().bottom() - area.y) * scale)));
    if (width <= 0 || height <= 0) return false;
    // Derived from the pixel count, not the bounds, so the quad matches the bitmap exactly: 18
    // pixels at scale 2 cover 9 units.
    area.width = width / scale;
    area.height = height / scale;

    if (!_offscreen || _offscreen->pixelWidth() != width || _offscreen->pixelHeight() != height ||
        _offscreen->scale() != scale)
        _offscreen = Renderer::createOffscreen(width, height, scale);
    // The surface is reused while its size and scale fit, so it may still hold the previous
    // picture.
    _offscreen->clear(0);
    std::vector<RenderVertex> moved;
    for (const Recording::Call& call : recording.calls) {
        Rectangle clip = call.clip;
        clip.x -= area.x;
        clip.y -= area.y;
        switch (call.kind) {
            case Recording::Call::Draw:
                // Shifted in a copy: the recording must keep the object's coordinates to be
                // comparable with the next one.
                moved = call.vertices;
                for (RenderVertex& v : moved) {
                    v.x = static_cast<float>(v.x - area.x);
                    v.y = static_cast<float>(v.y - area.y);
                }
                _offscreen->drawTriangles(call.texture, moved, call.indices);
                break;
            case Recording::Call::PushClip:
                _offscreen->pushClipRect(clip);
                break;
            case Recording::Call::PopClip:
                _offscreen->popClipRect();
                break;
        }
    }
    _offscreen->flush();
    PixelData pixels = _offscreen->readPixels();
    applyTo(pixels);
    if (_texture)
        _texture->setPixels(std::move(pixels));
    else
        _texture = Texture::fromPixels(std::move(pixels));
    _area = area;
    _scale = scale;
    ++_renderCount;
    return true;
}

void ColorMatrixFilter::render(DisplayObject& target, RenderSupport& support, const RenderState& state) {
    if (_failed) {
        target.render(support, state);
        return;
    }
    auto recording = std::make_unique<Recording>();
    // The default state leaves out the object's own transform and alpha, so moving or fading it
    // yields an equal recording.
    target.render(*recording, RenderState{});
    auto* renderer = dynamic_cast<Renderer*>(&support);
    // A support that is not a Renderer, such as the Recording of an enclosing filter, gets scale
    // 1.
    double scale = renderer ? renderer->scale() : 1.0;
    bool changed = _matrixChanged || !_last || !(*recording == *_last) || scale != _scale || !_texture;
    if (changed) {
        _matrixChanged = false;
        bool drawn = false;
        try {
            drawn = rasterize(*recording, scale);
        } catch (const std::exception& e) {
            // No offscreen surface: the object shows unfiltered rather than not at all.
            traceErrorf("colour filter: {}", e.what());
            _failed = true;
            _last.reset();
            target.render(support, state);
            return;
        }
        _last = std::move(recording);
        if (!drawn) {
            // Without this the former picture would stay on screen. A missing texture also counts
            // as a change, so the next render tries again.
            _texture.reset();
            return;
        }
    }
    if (!_texture) return;

    uint32_t alpha = static_cast<uint32_t>(std::lround(std::clamp(state.alpha, 0.0, 1.0) * 255));
    // White with the alpha in the lowest byte: an alpha of 0.5 rounds to 128 and gives 0xffffff80.
    uint32_t color = 0xffffff00u | alpha;
    const Rectangle& a = _area;
    const Point corners[4] = {{a.x, a.y}, {a.right(), a.y}, {a.x, a.bottom()}, {a.right(), a.bottom()}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    RenderVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        // Each corner is transformed by itself, so a rotated or skewed object gets a matching
        // quad.
        Point p = state.matrix.transform(corners[i].x, corners[i].y);
        vertices[i] = {static_cast<float>(p.x), static_cast<float>(p.y), uvs[i][0], uvs[i][1], color};
    }
    // Two triangles sharing the edge from the top-right to the bottom-left corner.
    static constexpr int indices[6] = {0, 1, 2, 1, 3, 2};
    support.drawTriangles(_texture.get(), vertices, indices);
}

}  // namespace rt
