#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace rt {

// One opened face at one pixel size. Fonts are shared through FontManager;
// their lifetime is the manager's.
class Font {
public:
    Font(TTF_Font* font, int pixelSize);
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
    void setKerning(bool kerning) const;

    TTF_Font* _font;
    int _pixelSize;
    int _ascent;
    int _descent;
    mutable int _kerning = -1;
    // Widths measured lately, without and with kerning: a text shrunk to fit
    // its box is laid out again at a size it was tried at, the same runs.
    mutable std::unordered_map<std::string, int> _measured[2];
};

}  // namespace rt
