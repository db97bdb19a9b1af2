/*
 * Serves textures already scaled to the size they are drawn at, so that drawing the same piece
 * again needs no scaling. A request goes through `get`, which hands back a kept copy or renders a
 * new one into a target texture and books its bytes. Two totals steer the budget: the bytes of the
 * kept copies, and the bytes of those used in the current frame. `drop` takes a copy out of both,
 * so a texture is released through it and its map entry erased afterwards. `endFrame` has to close
 * each frame, or copies keep counting as just drawn and `trim` finds nothing to free.
 */
#include "runtime/render/ScaledCopies.h"

#include <functional>

namespace rt {

size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.owner);
    // The multiplication before each xor makes the order of the numbers count, so that a 32 x 16
    // and a 16 x 32 piece generally hash apart.
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, size_t budgetBytes)
    : _renderer(renderer), _budget(budgetBytes) {}

ScaledCopies::~ScaledCopies() {
    // The renderer must still exist here: SDL frees a renderer's textures with it, and these
    // pointers would then dangle.
    for (auto& [key, copy] : _copies) drop(copy);
}

void ScaledCopies::drop(Copy& copy) {
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    copy.texture = nullptr;
    _bytes -= copy.bytes;
    // A copy last used in an earlier frame is not in this frame's total; taking it off anyway
    // could wrap the unsigned count.
    if (copy.frame == _frame) _bytesThisFrame -= copy.bytes;
    copy.bytes = 0;
}

SDL_Texture* ScaledCopies::get(SDL_Texture* source, const std::shared_ptr<void>& owner, uint64_t version,
                               const SDL_Rect& src, int w, int h, bool untinted) {
    if (!source || !owner || w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE) return nullptr;
    const Key key{owner.get(), src.x, src.y, src.w, src.h, w, h};
    auto found = _copies.find(key);
    if (found != _copies.end()) {
        Copy& copy = found->second;
        // The same handle with the same pixels; a handle freed and another made at its address is not.
        if (copy.version == version && !copy.owner.expired() && !copy.owner.owner_before(owner) &&
            !owner.owner_before(copy.owner)) {
            // The first use in a frame charges the copy, so ten draws of it count once; the new
            // frame number also keeps `trim` from taking it.
            if (copy.frame != _frame) {
                copy.frame = _frame;
                _bytesThisFrame += copy.bytes;
            }
            return drawnAs(copy, untinted);
        }
        // Dropped before the budget tests, so that the stale copy's bytes are free for its
        // replacement.
        drop(copy);
        _copies.erase(found);
    }
    const size_t bytes = size_t(w) * size_t(h) * 4;
    // Copies used in this frame are never evicted, so they and the new one must fit by themselves.
    // With a budget of 48 MiB, 40 kept, 20 of them used in this frame and 16 wanted, 20 + 16
    // passes, 40 + 16 calls `trim`, and the total ends at 36.
    if (_bytesThisFrame + bytes > _budget) return nullptr;
    if (_bytes + bytes > _budget) trim();
    // Made before the map entry is added, so a failure leaves no empty entry behind.
    SDL_Texture* made = make(source, src, w, h);
    if (!made) return nullptr;
    Copy& copy = _copies[key];
    copy.texture = made;
    copy.owner = owner;
    copy.version = version;
    copy.frame = _frame;
    copy.bytes = bytes;
    copy.opaque = opaquePiece(source, src);
    _bytes += bytes;
    _bytesThisFrame += bytes;
    _madeThisFrame = true;
    return drawnAs(copy, untinted);
}

SDL_Texture* ScaledCopies::drawnAs(Copy& copy, bool untinted) {
    // A tint may carry alpha, so even an opaque piece is blended when tinted.
    const bool copied = copy.opaque && untinted;
    if (copied != copy.copied) {
        SDL_SetTextureBlendMode(copy.texture, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        copy.copied = copied;
    }
    return copy.texture;
}

bool ScaledCopies::opaquePiece(SDL_Texture* source, const SDL_Rect& src) {
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(source, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_RGBA32 ||
        access != SDL_TEXTUREACCESS_STREAMING || src.x < 0 || src.y < 0 || src.x + src.w > tw ||
        src.y + src.h > th)
        return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(source, &src, &pixels, &pitch) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < src.h && opaque; ++y) {
        // RGBA32 means the bytes R, G, B, A in memory on any platform, so alpha is at offset 3;
        // rows are `pitch` bytes apart, which may exceed the width times 4.
        const uint8_t* alpha = static_cast<const uint8_t*>(pixels) + size_t(y) * size_t(pitch) + 3;
        for (int x = 0; x < src.w; ++x, alpha += 4)
            if (*alpha != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockTexture(source);
    return opaque;
}

SDL_Texture* ScaledCopies::make(SDL_Texture* source, const SDL_Rect& src, int w, int h) {
    if (!SDL_RenderTargetSupported(_renderer)) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // Read before the target changes, because SDL resets the clip when a texture becomes the
    // target.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(_renderer);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_GetTextureBlendMode(source, &mode);
    bool done = SDL_SetRenderTarget(_renderer, copy) == 0;
    if (done) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        // The pixels themselves, untinted and not blended: tint and blending come when the copy is drawn.
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        done = SDL_RenderCopy(_renderer, source, &src, nullptr) == 0;
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, a);
        SDL_SetTextureBlendMode(source, mode);
    }
    // The target goes back before the clip, which the switch would otherwise overwrite, and before
    // a failed copy is destroyed.
    SDL_SetRenderTarget(_renderer, previous);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    if (!done) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // Must agree with the initial false of `Copy::copied`, as `drawnAs` sets the mode only when
    // that flag changes.
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

template <typename Gone>
void ScaledCopies::dropWhere(Gone gone) {
    for (auto it = _copies.begin(); it != _copies.end();) {
        if (gone(it->second)) {
            drop(it->second);
            it = _copies.erase(it);
        } else {
            ++it;
        }
    }
}

void ScaledCopies::trim() {
    dropWhere([this](const Copy& copy) { return copy.frame != _frame; });
}

void ScaledCopies::dropOrphans() {
    dropWhere([](const Copy& copy) { return copy.owner.expired(); });
}

void ScaledCopies::endFrame() {
    // Only a frame that made a piece grew the kept pieces: the others need no look.
    if (_madeThisFrame) dropOrphans();
    _madeThisFrame = false;
    // No copy carries the new number yet, so the frame's total must restart at zero with it;
    // `drop` relies on the two moving together.
    ++_frame;
    _bytesThisFrame = 0;
}

}  // namespace rt
