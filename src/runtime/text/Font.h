#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace rt {

class FontFace;

// A face at one pixel size and weight. Fonts are shared through FontManager;
// their lifetime is the manager's, and every size of a face draws with the
// face's one opening.
class Font {
public:
    // `style`: TTF_STYLE_* to draw with (a synthetic bold).
    Font(FontFace& face, int pixelSize, int style);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return _pixelSize; }
    int ascent() const { return _ascent; }
    int descent() const { return _descent; }  // below the baseline, positive
    int height() const { return _ascent + _descent; }

    // Advance width of a UTF-8 text in pixels.
    int measure(const std::string& text, bool kerning) const;
    // The text in one colour (0xRRGGBB) on transparency, straight alpha; the
    // surface is `measure` wide and `height` high. Null for empty text.
    SDL_Surface* render(const std::string& text, uint32_t color, bool kerning) const;

    std::string familyName() const;

private:
    FontFace& _face;
    int _pixelSize;
    int _style;
    int _ascent = 0;
    int _descent = 0;
    // Widths measured lately, without and with kerning: a text shrunk to fit
    // its box is laid out again at a size it was tried at, the same runs.
    mutable std::unordered_map<std::string, int> _measured[2];
};

}  // namespace rt
