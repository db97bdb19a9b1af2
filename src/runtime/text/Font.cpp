/*
 * Measures and draws text at one size and style through a FontFace that fonts of other sizes
 * share, so measuring and drawing hand over the size and style again instead of counting on the
 * state the face was left in.
 */
#include "runtime/text/Font.h"

#include <SDL_ttf.h>

#include "runtime/text/FontFace.h"

namespace rt {
namespace {

// Enough for the runs of a few fields; past it the widths are forgotten.
constexpr size_t MAX_MEASURED = 512;

}  // namespace

Font::Font(FontFace& face, int pixelSize, int style) : _face(face), _pixelSize(pixelSize), _style(style) {
    if (TTF_Font* f = _face.use(_pixelSize, _style, false)) {
        _ascent = TTF_FontAscent(f);
        // The engine gives a descent below the baseline as a negative number: -5 is stored as 5.
        // When the size cannot be set, both metrics stay 0.
        _descent = -TTF_FontDescent(f);
        if (_descent < 0) _descent = 0;
    }
}

Font::~Font() = default;

int Font::measure(const std::string& text, bool kerning) const {
    if (text.empty()) return 0;
    std::unordered_map<std::string, int>& measured = _measured[kerning ? 1 : 0];
    if (auto known = measured.find(text); known != measured.end()) return known->second;
    TTF_Font* f = _face.use(_pixelSize, _style, kerning);
    int w = 0, h = 0;
    // A failure returns 0 without being stored, so the next call tries again.
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    if (measured.size() >= MAX_MEASURED) measured.clear();
    measured.emplace(text, w);
    return w;
}

SDL_Surface* Font::render(const std::string& text, uint32_t color, bool kerning) const {
    return _face.render(text, _pixelSize, _style, kerning, color);
}

std::string Font::familyName() const {
    const char* name = TTF_FontFaceFamilyName(_face.font());
    return name ? name : "";
}

}  // namespace rt
