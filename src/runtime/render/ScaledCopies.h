#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace rt {

// Pieces of textures scaled once to the size they are drawn at. SDL's
// software renderer scales a copy through a temporary surface each time it is
// drawn; a zoomed map draws the same few pieces at the same few sizes frame
// after frame, so keeping their scaled pixels makes each a plain blit.
// Pieces are kept within a memory budget: when a frame goes over it, those
// not drawn in that frame go; a frame that alone needs more gets no new ones.
// The pieces of a texture that is gone go at the end of the next frame that
// makes a piece: none could be drawn again (a closed panel's, a text's last).
class ScaledCopies {
public:
    static constexpr size_t DEFAULT_BUDGET = size_t(48) << 20;
    // Bigger pieces are scaled as they are drawn: few are drawn, and each would take much of the budget.
    static constexpr int MAX_SIDE = 2048;

    explicit ScaledCopies(SDL_Renderer* renderer, size_t budgetBytes = DEFAULT_BUDGET);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The piece `src` of `source` scaled to `w` x `h`, or null when it cannot
    // be kept (the caller then copies as before). `owner` is the handle that
    // keeps `source` alive and `version` the version of its pixels: a copy
    // made from other pixels is never given. The renderer's target and clip
    // stay as they were. A piece without a transparent pixel, drawn
    // `untinted`, is set to be copied rather than blended, which gives the
    // same pixels at a fraction of the work.
    SDL_Texture* get(SDL_Texture* source, const std::shared_ptr<void>& owner, uint64_t version,
                     const SDL_Rect& src, int w, int h, bool untinted);
    // Ends a frame: the pieces drawn from now on count against the budget
    // anew, and when the frame made a piece, those of textures gone go.
    void endFrame();

    size_t bytes() const { return _bytes; }
    size_t count() const { return _copies.size(); }

private:
    struct Key {
        const void* owner;
        int sx, sy, sw, sh, w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<void> owner;
        uint64_t version = 0;
        uint64_t frame = 0;  // the frame that last drew it
        size_t bytes = 0;
        bool opaque = false;  // no pixel of the piece lets anything behind it show through
        bool copied = false;  // its blend mode is "none" now
    };

    SDL_Texture* make(SDL_Texture* source, const SDL_Rect& src, int w, int h);
    // Whether every pixel of the piece is opaque; false when its pixels cannot be read.
    static bool opaquePiece(SDL_Texture* source, const SDL_Rect& src);
    static SDL_Texture* drawnAs(Copy& copy, bool untinted);
    // Drops the pieces for which `gone(copy)` holds.
    template <typename Gone>
    void dropWhere(Gone gone);
    void trim();
    void dropOrphans();
    void drop(Copy& copy);

    SDL_Renderer* _renderer;
    const size_t _budget;
    std::unordered_map<Key, Copy, KeyHash> _copies;
    size_t _bytes = 0;
    size_t _bytesThisFrame = 0;
    uint64_t _frame = 1;
    bool _madeThisFrame = false;
};

}  // namespace rt
