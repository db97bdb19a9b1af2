#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/render/RenderSupport.h"

struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace rt {

class DisplayObject;
class Stage;
class ScaledCopies;

// Draws through SDL_Renderer: on a window (GPU when present, software
// otherwise) or offscreen into an RGBA surface (tests, headless runs).
// Vertices arrive in logical (stage) units and are scaled to pixels here.
// Triangles of one texture are batched into one SDL_RenderGeometry call.
class Renderer : public RenderSupport {
public:
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, bool allowGpu = true);
    static std::unique_ptr<Renderer> createOffscreen(int pixelWidth, int pixelHeight, double scale = 1.0);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int pixelWidth() const;
    int pixelHeight() const;
    // Pixels per logical unit.
    double scale() const { return _scale; }
    void setScale(double scale);
    bool isSoftware() const { return _software; }
    bool isOffscreen() const { return _surface != nullptr; }
    // On a software renderer, pieces drawn scaled are kept scaled (the
    // default); off, each copy is scaled as it is drawn.
    void keepScaledCopies(bool keep);
    const ScaledCopies* scaledCopies() const { return _scaledCopies.get(); }

    // One whole frame: the stage's colour, then the stage (its tree and overlays).
    void renderStage(Stage& stage);
    // Shows the frame on the window; offscreen, completes the target's pixels.
    void present();

    // Frame building blocks, for callers that draw something else than a stage.
    void clear(uint32_t rgba);
    void flush();

    void drawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                       std::span<const int> indices) override;
    void drawQuad(const Texture* texture, const std::array<RenderVertex, 4>& corners) override;
    void pushClipRect(const Rectangle& globalRect) override;
    void popClipRect() override;

    // The current target's pixels, straight alpha.
    PixelData readPixels();

    // Draws one object alone, in its own coordinates (its position, scale and
    // parents ignored, its alpha kept) at scale 1 onto transparency, and
    // returns the area from its local origin to the right and bottom of its
    // bounds (at most MAX_BITMAP_SIDE on each side).
    PixelData copyToBitmap(DisplayObject& object);
    static constexpr int MAX_BITMAP_SIDE = 8192;

    // Batches submitted since the last clear (one per run of one texture).
    int drawCallCount() const { return _drawCalls; }

private:
    struct Token {};
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface, double scale);

    // The renderer's copy of a texture's root (uploaded or updated as needed) and its keep-alive handle.
    std::shared_ptr<void> gpuTexture(const Texture& texture, SDL_Texture*& out);
    static bool hasPixels(const PixelData& pixels);
    // A software renderer's copy holds the root's pixels from now on; `made`: the copy is new.
    void keep(Texture& root, const Texture::GpuCache& cache, bool made);
    // Makes the batch the one of `texture` (null: flat colour), drawing the
    // batch before when it is another; false when the texture draws nothing.
    bool useBatchFor(const Texture* texture);
    void applyClip();
    PixelData readRect(int x, int y, int w, int h, bool unpremultiply);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;  // offscreen target, owned
    std::shared_ptr<Token> _token = std::make_shared<Token>();
    // The copies that hold their roots' pixels, read back before the renderer goes.
    std::vector<std::weak_ptr<void>> _keepers;
    size_t _keepersPruned = 64;
    double _scale = 1.0;
    bool _software = false;
    // Software renderers only: the pieces drawn scaled, kept scaled.
    std::unique_ptr<ScaledCopies> _scaledCopies;

    // The batch being built. On software renderers axis-aligned rectangles
    // are kept apart and drawn as copies, which SDL blits far faster than
    // it fills triangles; the order of everything in the batch is kept.
    struct Piece {
        bool rect = false;
        int firstIndex = 0, indexCount = 0;  // triangles
        float dst[4] = {0, 0, 0, 0};         // rectangle: x, y, w, h in pixels
        int src[4] = {0, 0, 0, 0};           // rectangle: texels
        bool flipX = false, flipY = false;   // rectangle: the texels run against the target
        uint32_t color = 0xffffffff;
    };
    bool addRects(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // Corners in pixels: top left, top right, bottom left, bottom right.
    bool addRect(const std::array<RenderVertex, 4>& quad);
    // The piece's texels scaled to its size once, or null: copied as before.
    SDL_Texture* scaledCopy(const Piece& piece);
    void copyOpaque(const SDL_Rect& src, const SDL_FRect& dst);
    void fillRect(const SDL_FRect& dst, const SDL_Color& colour);
    // Indexes the triangles of the vertices from `base`, split where the software renderer needs it.
    void addGuardedTriangles(int base, std::span<const int> indices);
    std::vector<RenderVertex> _splitScratch;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Piece> _pieces;
    SDL_Texture* _batchTexture = nullptr;
    bool _batchOpaque = false;  // every pixel of the batch texture is opaque
    std::shared_ptr<void> _batchHandle;
    int _batchTexels[2] = {0, 0};  // the batch texture's width and height
    uint64_t _batchPixelsVersion = 0;
    bool _batchOpen = false;

    std::vector<Rectangle> _clipStack;  // in logical units, intersected
    bool _clipEmpty = false;
    // While a stage is drawn, the target in pixels: a quad wholly outside it is dropped, so that a big
    // scene costs what its visible part does.
    std::optional<Rectangle> _visible;
    bool offView(const std::array<RenderVertex, 4>& corners) const;
    int _drawCalls = 0;
};

}  // namespace rt
