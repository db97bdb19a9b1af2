#include "runtime/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "runtime/app/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/render/BlendFill.h"
#include "runtime/render/ScaledCopies.h"
#include "runtime/render/TriangleSplitter.h"

namespace rt {
namespace {

// A renderer's copy of a root texture. SDL frees every texture of a renderer
// when the renderer goes, so a copy that outlives its renderer must not. A
// software renderer's copy holds the root's pixels in its stead: it reads
// them back while its renderer lives, and keeps them once it has gone.
template <typename TokenT>
struct GpuTexture : Texture::PixelKeeper {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<TokenT> token;
    bool opaque = false;  // every pixel's alpha is 255
    int width = 0, height = 0;
    // Read back as the renderer went, when the root had handed its pixels over.
    PixelData rescued;
    ~GpuTexture() override {
        if (texture && !token.expired()) SDL_DestroyTexture(texture);
    }
    // Locks the renderer's copy (a streaming texture: on a software renderer, its own memory) for `read`.
    template <typename Read>
    bool withPixels(Read read) const {
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || token.expired() || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
            return false;
        read(static_cast<const uint8_t*>(pixels), size_t(pitch));
        SDL_UnlockTexture(texture);
        return true;
    }
    PixelData copyPixels() const override {
        if (token.expired()) return rescued;
        PixelData out;
        withPixels([&](const uint8_t* pixels, size_t pitch) {
            out.width = width;
            out.height = height;
            const size_t row = size_t(width) * 4;
            out.rgba.resize(row * size_t(height));
            for (size_t y = 0; y < size_t(height); ++y)
                std::memcpy(out.rgba.data() + y * row, pixels + y * pitch, row);
        });
        return out;
    }
    uint32_t pixel(int x, int y) const override {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        if (token.expired()) return rescued.pixel(x, y);
        uint32_t rgba = 0;
        withPixels([&](const uint8_t* pixels, size_t pitch) {
            const uint8_t* p = pixels + size_t(y) * pitch + size_t(x) * 4;
            rgba = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
        });
        return rgba;
    }
    // Before the renderer goes: its textures go with it.
    void rescue() {
        if (!token.expired()) rescued = copyPixels();
    }
};

// Whether no pixel lets anything behind it show through.
bool allOpaque(const PixelData& p) {
    const uint8_t* alpha = p.rgba.data() + 3;
    const uint8_t* const end = p.rgba.data() + p.rgba.size();
    for (; alpha < end; alpha += 4)
        if (*alpha != 255) return false;
    return true;
}

SDL_Color toSdlColor(uint32_t rgba) {
    return SDL_Color{uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
}

uint32_t fromSdlColor(const SDL_Color& c) {
    return (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
}

SDL_Vertex toSdlVertex(const RenderVertex& v) {
    SDL_Vertex out;
    out.position = {v.x, v.y};
    out.color = toSdlColor(v.color);
    out.tex_coord = {v.u, v.v};
    return out;
}

RenderVertex fromSdlVertex(const SDL_Vertex& v) {
    return {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y, fromSdlColor(v.color)};
}

// Pixel positions equal up to a rounding error of the transforms (a turn by pi leaves 1e-13 where 0 was
// meant).
bool same(float a, float b) {
    return std::fabs(a - b) <= 1e-3f;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, bool allowGpu) {
    if (!window) throw std::invalid_argument("Renderer::createForWindow: window is null");
    SDL_Renderer* r = nullptr;
    if (allowGpu) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, 1.0));
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int pixelWidth, int pixelHeight, double scale) {
    if (pixelWidth <= 0 || pixelHeight <= 0)
        throw std::invalid_argument("Renderer::createOffscreen: empty size");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<Renderer>(new Renderer(r, surface, scale));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, double scale)
    : _renderer(renderer), _surface(surface) {
    setScale(scale);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (_software) _scaledCopies = std::make_unique<ScaledCopies>(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    // The pictures this renderer holds for their textures are read back before SDL frees them.
    for (const std::weak_ptr<void>& kept : _keepers)
        if (auto gpu = std::static_pointer_cast<GpuTexture<Token>>(kept.lock())) gpu->rescue();
    _token.reset();         // GPU copies still held by textures now know their renderer is gone
    _scaledCopies.reset();  // before the renderer, which would free its textures
    SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

int Renderer::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int Renderer::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void Renderer::setScale(double scale) {
    if (!(scale > 0) || !std::isfinite(scale))
        throw std::invalid_argument("Renderer::setScale: scale must be positive");
    flush();
    _scale = scale;
    applyClip();
}

void Renderer::keepScaledCopies(bool keep) {
    flush();
    if (!keep)
        _scaledCopies.reset();
    else if (_software && !_scaledCopies)
        _scaledCopies = std::make_unique<ScaledCopies>(_renderer);
}

void Renderer::clear(uint32_t rgba) {
    flush();
    _clipStack.clear();
    applyClip();
    SDL_Color c = toSdlColor(rgba);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _drawCalls = 0;
}

void Renderer::present() {
    flush();
    if (_surface)
        SDL_RenderFlush(_renderer);
    else
        SDL_RenderPresent(_renderer);
}

std::shared_ptr<void> Renderer::gpuTexture(const Texture& texture, SDL_Texture*& out) {
    using Gpu = GpuTexture<Token>;
    out = nullptr;
    // The cache lives on the root texture; only renderers touch it.
    Texture& root = *const_cast<Texture&>(texture).root();
    Texture::GpuCache& cache = root.gpuCache();
    auto* held = cache.owner == _token.get() ? static_cast<Gpu*>(cache.handle.get()) : nullptr;
    if (held && !held->token.expired()) {
        if (cache.version == texture.version()) {
            out = held->texture;
            return cache.handle;
        }
        // New pixels of the same size go into the same GPU texture.
        const PixelData* p = root.ownPixels();
        if (p && p->width == held->width && p->height == held->height && hasPixels(*p)) {
            if (_batchOpen && _batchTexture == held->texture) flush();
            SDL_UpdateTexture(held->texture, nullptr, p->rgba.data(), p->width * 4);
            held->opaque = allOpaque(*p);
            cache.version = texture.version();
            keep(root, cache, false);
            out = held->texture;
            return cache.handle;
        }
    }
    // The root's own pixels, or those another renderer holds for it.
    PixelData readBack;
    const PixelData* p = root.ownPixels();
    if (!p) {
        readBack = root.readPixels();
        p = &readBack;
    }
    if (!hasPixels(*p)) return nullptr;
    // Streaming, so that the pixels can be read back from it.
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                       _software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                       p->width, p->height);
    if (!t) {
        traceErrorf("Renderer: cannot upload a {}x{} texture: {}", p->width, p->height, SDL_GetError());
        if (cache.keeper) return nullptr;  // the pixels stay where they are held
        cache = {};
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, p->rgba.data(), p->width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto gpu = std::make_shared<Gpu>();
    gpu->texture = t;
    gpu->token = _token;
    gpu->opaque = allOpaque(*p);
    gpu->width = p->width;
    gpu->height = p->height;
    cache.owner = _token.get();
    cache.version = texture.version();
    cache.keeper = nullptr;
    cache.handle = std::move(gpu);
    keep(root, cache, true);
    out = t;
    return cache.handle;
}

bool Renderer::hasPixels(const PixelData& p) {
    return p.width > 0 && p.height > 0 && p.rgba.size() == size_t(p.width) * size_t(p.height) * 4;
}

void Renderer::keep(Texture& root, const Texture::GpuCache& cache, bool made) {
    // A GPU's copy cannot be read back: the root keeps its own.
    if (!_software) return;
    auto* gpu = static_cast<GpuTexture<Token>*>(cache.handle.get());
    root.handOverPixels(*gpu);
    if (!made) return;  // listed when it was made
    // Forgotten copies are dropped from the list as it doubles.
    if (_keepers.size() >= _keepersPruned * 2) {
        std::erase_if(_keepers, [](const std::weak_ptr<void>& k) { return k.expired(); });
        _keepersPruned = std::max<size_t>(64, _keepers.size());
    }
    _keepers.push_back(cache.handle);
}

bool Renderer::useBatchFor(const Texture* texture) {
    if (!texture) {
        if (_batchOpen && _batchTexture) flush();
        _batchTexture = nullptr;
        _batchHandle.reset();
        _batchOpen = true;
        return true;
    }
    if (texture->disposed()) return false;
    // The texture of the batch being built, unchanged: nothing to look up.
    const Texture::GpuCache& cache = const_cast<Texture&>(*texture).gpuCache();
    if (_batchOpen && _batchHandle && cache.handle == _batchHandle && cache.version == texture->version())
        return true;
    SDL_Texture* sdlTexture = nullptr;
    std::shared_ptr<void> handle = gpuTexture(*texture, sdlTexture);
    if (!sdlTexture) return false;
    if (_batchOpen && sdlTexture != _batchTexture) flush();
    _batchTexture = sdlTexture;
    _batchHandle = std::move(handle);  // keeps the GPU copy alive until the batch is drawn
    _batchOpaque = static_cast<GpuTexture<Token>*>(_batchHandle.get())->opaque;
    _batchPixelsVersion = texture->version();
    SDL_QueryTexture(sdlTexture, nullptr, nullptr, &_batchTexels[0], &_batchTexels[1]);
    _batchOpen = true;
    return true;
}

bool Renderer::offView(const std::array<RenderVertex, 4>& corners) const {
    if (!_visible) return false;
    const Rectangle b = boundsOf(corners);
    const double s = _scale;
    return b.right() * s <= _visible->x || b.x * s >= _visible->right() || b.bottom() * s <= _visible->y ||
           b.y * s >= _visible->bottom();
}

void Renderer::drawQuad(const Texture* texture, const std::array<RenderVertex, 4>& corners) {
    if (offView(corners)) return;
    // On software renderers an axis-aligned quad the right way round goes
    // straight to the copy that `addRects` would make of it.
    if (!_software || _clipEmpty) {
        drawTriangles(texture, corners, QUAD_INDICES);
        return;
    }
    if (!useBatchFor(texture)) return;
    bool added;
    if (_scale == 1) {
        added = addRect(corners);
    } else {
        float s = float(_scale);
        std::array<RenderVertex, 4> pixels = corners;
        for (RenderVertex& v : pixels) {
            v.x *= s;
            v.y *= s;
        }
        added = addRect(pixels);
    }
    if (!added) drawTriangles(texture, corners, QUAD_INDICES);
}

void Renderer::drawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                             std::span<const int> indices) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("drawTriangles: index count is not a multiple of 3");
    for (int i : indices)
        if (i < 0 || size_t(i) >= vertices.size())
            throw std::invalid_argument("drawTriangles: index out of range");
    if (_clipEmpty || indices.empty()) return;
    if (!useBatchFor(texture)) return;
    int base = int(_vertices.size());
    float s = float(_scale);
    for (const RenderVertex& v : vertices)
        _vertices.push_back(toSdlVertex({v.x * s, v.y * s, v.u, v.v, v.color}));
    if (_software && addRects(std::span<const SDL_Vertex>(_vertices).subspan(size_t(base)), indices)) {
        _vertices.resize(size_t(base));
        return;
    }
    if (_pieces.empty() || _pieces.back().rect) {
        Piece p;
        p.firstIndex = int(_indices.size());
        _pieces.push_back(p);
    }
    const size_t indicesBefore = _indices.size();
    if (!_software) {
        for (int i : indices) _indices.push_back(base + i);
    } else {
        addGuardedTriangles(base, indices);
    }
    _pieces.back().indexCount += int(_indices.size() - indicesBefore);
}

void Renderer::addGuardedTriangles(int base, std::span<const int> indices) {
    // The software renderer's triangle filler wraps its integer products on
    // large triangles over large textures: those go in pieces that it can fill.
    const int wide = _batchTexture ? _batchTexels[0] : 0, high = _batchTexture ? _batchTexels[1] : 0;
    const std::optional<Rectangle> target =
        _visible ? _visible
                 : std::optional<Rectangle>(Rectangle{0, 0, double(pixelWidth()), double(pixelHeight())});
    for (size_t k = 0; k + 2 < indices.size(); k += 3) {
        TriangleSplitter::Triangle triangle;
        for (size_t c = 0; c < 3; ++c) triangle[c] = fromSdlVertex(_vertices[size_t(base + indices[k + c])]);
        if (TriangleSplitter::fits(triangle, wide, high)) {
            for (size_t c = 0; c < 3; ++c) _indices.push_back(base + indices[k + c]);
            continue;
        }
        _splitScratch.clear();
        TriangleSplitter::split(triangle, wide, high, target, _splitScratch);
        for (const RenderVertex& v : _splitScratch) {
            _indices.push_back(int(_vertices.size()));
            _vertices.push_back(toSdlVertex(v));
        }
    }
}

bool Renderer::addRects(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // The software renderer's triangle path reads past its textures on some
    // stretched meshes (a nine-slice panel), so meshes made wholly of
    // axis-aligned quads (six indices over four corners each) go as copies.
    if (indices.empty() || indices.size() % 6 != 0) return false;
    size_t piecesBefore = _pieces.size();
    for (size_t first = 0; first < indices.size(); first += 6) {
        std::array<int, 4> corners{};
        int distinct = 0;
        bool fits = true;
        for (size_t k = first; k < first + 6 && fits; ++k) {
            int v = indices[k];
            if (std::find(corners.begin(), corners.begin() + distinct, v) != corners.begin() + distinct)
                continue;
            if (distinct == 4)
                fits = false;
            else
                corners[size_t(distinct++)] = v;
        }
        if (fits && distinct == 4) {
            // Top left, top right, bottom left, bottom right.
            std::sort(corners.begin(), corners.end(), [&](int a, int b) {
                const SDL_FPoint &pa = vertices[size_t(a)].position, &pb = vertices[size_t(b)].position;
                return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
            });
            // The two triangles must meet on a diagonal, which is then used twice.
            auto uses = [&](int v) {
                return std::count(indices.begin() + long(first), indices.begin() + long(first + 6), v);
            };
            bool mainDiagonal = uses(corners[0]) == 2 && uses(corners[3]) == 2;
            bool crossDiagonal = uses(corners[1]) == 2 && uses(corners[2]) == 2;
            std::array<RenderVertex, 4> quad;
            for (size_t c = 0; c < 4; ++c) quad[c] = fromSdlVertex(vertices[size_t(corners[c])]);
            fits = (mainDiagonal || crossDiagonal) && addRect(quad);
        } else {
            fits = false;
        }
        if (!fits) {
            _pieces.resize(piecesBefore);
            return false;
        }
    }
    return true;
}

bool Renderer::addRect(const std::array<RenderVertex, 4>& q) {
    // Corners of the quad's own space: top left, top right, bottom left,
    // bottom right. Drawn mirrored or turned by pi they stay a rectangle on
    // the target, which SDL copies flipped.
    const RenderVertex &p0 = q[0], &p1 = q[1], &p2 = q[2], &p3 = q[3];
    if (!same(p0.y, p1.y) || !same(p2.y, p3.y) || !same(p0.x, p2.x) || !same(p1.x, p3.x) ||
        same(p1.x, p0.x) || same(p2.y, p0.y))
        return false;
    if (p1.color != p0.color || p2.color != p0.color || p3.color != p0.color) return false;
    const bool mirroredX = p1.x < p0.x, mirroredY = p2.y < p0.y;
    Piece piece;
    piece.rect = true;
    // Edges on whole pixels, so that pieces which meet off the pixel grid
    // (a scaled nine-slice frame) still meet without a gap between them.
    const float x0 = std::round(std::min(p0.x, p1.x)), y0 = std::round(std::min(p0.y, p2.y));
    piece.dst[0] = x0;
    piece.dst[1] = y0;
    piece.dst[2] = std::round(std::max(p0.x, p1.x)) - x0;
    piece.dst[3] = std::round(std::max(p0.y, p2.y)) - y0;
    piece.color = p0.color;
    if (_batchTexture) {
        // Texture coordinates come untransformed: exactly equal, or no rectangle.
        if (p0.u != p2.u || p1.u != p3.u || p0.v != p1.v || p2.v != p3.v || p1.u == p0.u || p2.v == p0.v)
            return false;
        float tw = float(_batchTexels[0]), th = float(_batchTexels[1]);
        // Copies take whole texels; anything else stays triangles.
        float edges[4] = {std::min(p0.u, p1.u) * tw, std::min(p0.v, p2.v) * th, std::max(p0.u, p1.u) * tw,
                          std::max(p0.v, p2.v) * th};
        for (float& edge : edges) {
            if (!(std::fabs(edge) < 1e7f)) return false;
            float whole = float(int64_t(edge + (edge < 0 ? -0.5f : 0.5f)));
            if (!(std::fabs(edge - whole) <= 1e-3f)) return false;
            edge = whole;
        }
        piece.src[0] = int(edges[0]);
        piece.src[1] = int(edges[1]);
        piece.src[2] = int(edges[2] - edges[0]);
        piece.src[3] = int(edges[3] - edges[1]);
        // The texture runs against the target on an axis where one of the two is reversed.
        piece.flipX = mirroredX != (p1.u < p0.u);
        piece.flipY = mirroredY != (p2.v < p0.v);
    }
    _pieces.push_back(piece);
    return true;
}

void Renderer::flush() {
    if (_batchOpen && !_pieces.empty()) {
        // Textures are tinted only while their batch is drawn (SDL takes the
        // tint with each copy), and only when a piece's tint differs.
        uint32_t tint = 0xffffffff;
        for (const Piece& p : _pieces) {
            if (!p.rect) {
                SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), int(_vertices.size()),
                                   _indices.data() + p.firstIndex, p.indexCount);
                // The software renderer draws a mesh's quads as copies tinted by their vertices and leaves
                // that tint on the texture: the copies after it take the tint this loop knows again.
                if (_batchTexture) {
                    SDL_Color known = toSdlColor(tint);
                    SDL_SetTextureColorMod(_batchTexture, known.r, known.g, known.b);
                    SDL_SetTextureAlphaMod(_batchTexture, known.a);
                }
                continue;
            }
            SDL_Color c = toSdlColor(p.color);
            SDL_FRect dst{p.dst[0], p.dst[1], p.dst[2], p.dst[3]};
            if (_batchTexture) {
                SDL_Rect src{p.src[0], p.src[1], p.src[2], p.src[3]};
                if (p.color != tint) {
                    SDL_SetTextureColorMod(_batchTexture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(_batchTexture, c.a);
                    tint = p.color;
                }
                const int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
                if (SDL_Texture* scaled = flip ? nullptr : scaledCopy(p)) {
                    SDL_SetTextureColorMod(scaled, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(scaled, c.a);
                    SDL_RenderCopyF(_renderer, scaled, nullptr, &dst);
                } else if (flip)
                    SDL_RenderCopyExF(_renderer, _batchTexture, &src, &dst, 0, nullptr,
                                      SDL_RendererFlip(flip));
                else if (_batchOpaque && p.color == 0xffffffff && dst.w == float(src.w) &&
                         dst.h == float(src.h))
                    copyOpaque(src, dst);
                else
                    SDL_RenderCopyF(_renderer, _batchTexture, &src, &dst);
            } else {
                fillRect(dst, c);
            }
        }
        if (_batchTexture && tint != 0xffffffff) {
            SDL_SetTextureColorMod(_batchTexture, 255, 255, 255);
            SDL_SetTextureAlphaMod(_batchTexture, 255);
        }
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
    _pieces.clear();
    _batchOpen = false;
    _batchTexture = nullptr;
    _batchHandle.reset();
}

// Offscreen, the frame's pixels are blended here, as SDL would blend them,
// after what SDL has queued before; a texture being drawn into (a bitmap
// copy) is left to SDL.
void Renderer::fillRect(const SDL_FRect& dst, const SDL_Color& colour) {
    if (_surface && !SDL_GetRenderTarget(_renderer)) {
        SDL_RenderFlush(_renderer);
        SDL_Rect clip{0, 0, _surface->w, _surface->h};
        if (SDL_RenderIsClipEnabled(_renderer)) SDL_RenderGetClipRect(_renderer, &clip);
        if (blendFill(*_surface, dst, clip, colour)) return;
    }
    SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(_renderer, &dst);
}

// An untinted, unscaled copy of an opaque texture gives what blending it
// gives, and the software renderer copies rows where it would blend every pixel.
void Renderer::copyOpaque(const SDL_Rect& src, const SDL_FRect& dst) {
    SDL_SetTextureBlendMode(_batchTexture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(_renderer, _batchTexture, &src, &dst);
    SDL_SetTextureBlendMode(_batchTexture, SDL_BLENDMODE_BLEND);
}

SDL_Texture* Renderer::scaledCopy(const Piece& piece) {
    const int w = int(piece.dst[2]), h = int(piece.dst[3]);
    if (!_scaledCopies || (w == piece.src[2] && h == piece.src[3])) return nullptr;
    const SDL_Rect src{piece.src[0], piece.src[1], piece.src[2], piece.src[3]};
    const uint64_t version = _batchTexture ? _batchPixelsVersion : 0;
    return _scaledCopies->get(_batchTexture, _batchHandle, version, src, w, h, piece.color == 0xffffffff);
}

void Renderer::pushClipRect(const Rectangle& globalRect) {
    flush();
    Rectangle r = _clipStack.empty() ? globalRect : globalRect.intersection(_clipStack.back());
    _clipStack.push_back(r);
    applyClip();
}

void Renderer::popClipRect() {
    if (_clipStack.empty()) throw std::logic_error("Renderer::popClipRect: no clip to pop");
    flush();
    _clipStack.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (_clipStack.empty()) {
        _clipEmpty = false;
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const Rectangle& r = _clipStack.back();
    double x0 = std::max(0.0, std::floor(r.x * _scale)), y0 = std::max(0.0, std::floor(r.y * _scale));
    double x1 = std::min(double(pixelWidth()), std::ceil(r.right() * _scale));
    double y1 = std::min(double(pixelHeight()), std::ceil(r.bottom() * _scale));
    _clipEmpty = r.isEmpty() || x1 <= x0 || y1 <= y0;
    if (_clipEmpty) return;
    SDL_Rect rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    SDL_RenderSetClipRect(_renderer, &rect);
}

PixelData Renderer::readPixels() {
    return readRect(0, 0, pixelWidth(), pixelHeight(), false);
}

PixelData Renderer::readRect(int x, int y, int w, int h, bool unpremultiply) {
    flush();
    PixelData out;
    if (w <= 0 || h <= 0) return out;
    out.width = w;
    out.height = h;
    out.rgba.assign(size_t(w) * size_t(h) * 4, 0);
    SDL_Rect rect{x, y, w, h};
    if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        traceErrorf("Renderer: cannot read pixels: {}", SDL_GetError());
        std::fill(out.rgba.begin(), out.rgba.end(), 0);
        return out;
    }
    if (unpremultiply) {
        // Drawn onto transparent black, colours carry their alpha; give them back straight.
        for (size_t i = 0; i < out.rgba.size(); i += 4) {
            unsigned a = out.rgba[i + 3];
            if (a == 0 || a == 255) continue;
            for (size_t k = 0; k < 3; ++k)
                out.rgba[i + k] = uint8_t(std::min(255u, (out.rgba[i + k] * 255u + a / 2) / a));
        }
    }
    return out;
}

void Renderer::renderStage(Stage& stage) {
    clear((stage.color() << 8) | 0xff);
    _visible = Rectangle{0, 0, double(pixelWidth()), double(pixelHeight())};
    stage.render(*this, RenderState{});
    flush();
    _visible.reset();
    if (_scaledCopies) _scaledCopies->endFrame();
}

PixelData Renderer::copyToBitmap(DisplayObject& object) {
    Rectangle bounds = object.getBounds(&object);
    int w = int(std::ceil(std::min<double>(MAX_BITMAP_SIDE, std::max(0.0, bounds.right()))));
    int h = int(std::ceil(std::min<double>(MAX_BITMAP_SIDE, std::max(0.0, bounds.bottom()))));
    if (w <= 0 || h <= 0) return PixelData{};
    RenderState state;
    state.alpha = object.alpha();

    SDL_Texture* target = nullptr;
    if (SDL_RenderTargetSupported(_renderer))
        target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        // No render target here: draw on a private offscreen renderer.
        auto offscreen = createOffscreen(w, h, 1.0);
        offscreen->clear(0);
        object.render(*offscreen, state);
        return offscreen->readRect(0, 0, w, h, true);
    }
    flush();
    // Puts the frame's target, scale and clips back however drawing ends.
    struct Restore {
        Renderer& r;
        SDL_Texture* target;
        SDL_Texture* previous = SDL_GetRenderTarget(r._renderer);
        std::vector<Rectangle> clips = std::move(r._clipStack);
        double scale = r._scale;
        int drawCalls = r._drawCalls;
        // A bitmap may reach beyond the screen: nothing is dropped while it is drawn.
        std::optional<Rectangle> visible = std::exchange(r._visible, std::nullopt);
        ~Restore() {
            r._visible = visible;
            r._vertices.clear();
            r._indices.clear();
            r._pieces.clear();
            r._batchOpen = false;
            r._batchTexture = nullptr;
            r._batchHandle.reset();
            SDL_SetRenderTarget(r._renderer, previous);
            SDL_DestroyTexture(target);
            r._scale = scale;
            r._clipStack = std::move(clips);
            r._drawCalls = drawCalls;
            r.applyClip();
        }
    } restore{*this, target};
    SDL_SetRenderTarget(_renderer, target);
    _scale = 1;
    clear(0);
    object.render(*this, state);
    return readRect(0, 0, w, h, true);
}

}  // namespace rt
