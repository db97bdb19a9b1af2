/*
 * Switches one open font between sizes, styles and kerning, and caches the surfaces it draws.
 * render() looks a run up first and calls use() only on a miss, so a hit leaves the engine's state
 * alone. _runs and _ages hold the same keys and change together, with _runBytes as the sum of the
 * kept sizes.
 */
#include "runtime/text/FontFace.h"

#include <SDL_ttf.h>

#include <functional>

namespace rt {

size_t FontFace::RunKeyHash::operator()(const RunKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    // Multiplying before each xor makes the position count, so size 12 with style 1 mixes
    // differently from size 1 with style 12.
    for (size_t part : {size_t(k.pixelSize), size_t(k.style), size_t(k.kerning), size_t(k.color)})
        h = h * 1000003u ^ part;
    return h;
}

FontFace::FontFace(TTF_Font* font, int pixelSize) : _font(font), _pixelSize(pixelSize) {
    TTF_SetFontHinting(_font, TTF_HINTING_LIGHT);
    _style = TTF_GetFontStyle(_font);
}

FontFace::~FontFace() {
    for (auto& [key, run] : _runs) SDL_FreeSurface(run.surface);
    TTF_CloseFont(_font);
}

TTF_Font* FontFace::use(int pixelSize, int style, bool kerning) {
    if (pixelSize != _pixelSize) {
        if (TTF_SetFontSize(_font, pixelSize) != 0) {
            // -1 matches no real size, so the next call sets the size again even if it asks for
            // the former one.
            _pixelSize = -1;
            return nullptr;
        }
        _pixelSize = pixelSize;
    }
    if (style != _style) {
        TTF_SetFontStyle(_font, style);
        _style = style;
    }
    if (int(kerning) != _kerning) {
        TTF_SetFontKerning(_font, kerning ? 1 : 0);
        _kerning = int(kerning);
    }
    return _font;
}

SDL_Surface* FontFace::render(const std::string& text, int pixelSize, int style, bool kerning,
                              uint32_t color) {
    if (text.empty()) return nullptr;
    RunKey key{text, pixelSize, style, kerning, color & 0xffffff};
    if (auto kept = _runs.find(key); kept != _runs.end()) {
        _ages.splice(_ages.begin(), _ages, kept->second.age);
        ++kept->second.surface->refcount;  // the caller's, freed by the caller
        return kept->second.surface;
    }
    TTF_Font* f = use(pixelSize, style, kerning);
    if (!f) return nullptr;
    SDL_Color c{uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), c);
    if (surface) keep(std::move(key), surface);
    return surface;
}

void FontFace::keep(RunKey key, SDL_Surface* surface) {
    const size_t bytes = size_t(surface->pitch) * size_t(surface->h);
    // The limit is 262144 bytes: a pitch of 4096 with 64 rows is still kept, a 65th row is not.
    // The caller then holds the only reference.
    if (bytes > RUN_BUDGET_BYTES / 8) return;  // a long text is seldom drawn again
    while (_runBytes + bytes > RUN_BUDGET_BYTES && !_ages.empty()) {
        // The key in _ages.back() finds the entry, so the list node goes last.
        auto oldest = _runs.find(_ages.back());
        _runBytes -= oldest->second.bytes;
        SDL_FreeSurface(oldest->second.surface);
        _runs.erase(oldest);
        _ages.pop_back();
    }
    ++surface->refcount;  // the cache's
    // The key is copied here before the next line moves it, and the run stores the iterator to
    // this new node.
    _ages.push_front(key);
    _runs.emplace(std::move(key), Run{surface, bytes, _ages.begin()});
    _runBytes += bytes;
}

}  // namespace rt
