#include "runtime/text/Font.h"

#include <SDL_ttf.h>

namespace rt {
namespace {

// Enough for the runs of a few fields; past it the widths are forgotten.
constexpr size_t MAX_MEASURED = 512;

}  // namespace

Font::Font(TTF_Font* font, int pixelSize) : _font(font), _pixelSize(pixelSize) {
    _ascent = TTF_FontAscent(_font);
    _descent = -TTF_FontDescent(_font);
    if (_descent < 0) _descent = 0;
}

Font::~Font() {
    TTF_CloseFont(_font);
}

void Font::setKerning(bool kerning) const {
    if (_kerning == int(kerning)) return;
    TTF_SetFontKerning(_font, kerning ? 1 : 0);
    _kerning = int(kerning);
}

int Font::measure(const std::string& text, bool kerning) const {
    if (text.empty()) return 0;
    std::unordered_map<std::string, int>& measured = _measured[kerning ? 1 : 0];
    if (auto known = measured.find(text); known != measured.end()) return known->second;
    setKerning(kerning);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(_font, text.c_str(), &w, &h) != 0) return 0;
    if (measured.size() >= MAX_MEASURED) measured.clear();
    measured.emplace(text, w);
    return w;
}

SDL_Surface* Font::render(const std::string& text, uint32_t color, bool kerning) const {
    if (text.empty()) return nullptr;
    setKerning(kerning);
    SDL_Color c{uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), 255};
    return TTF_RenderUTF8_Blended(_font, text.c_str(), c);
}

std::string Font::familyName() const {
    const char* name = TTF_FontFaceFamilyName(_font);
    return name ? name : "";
}

}  // namespace rt
