#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace rt {

// One face of a font file, opened once and drawn at every size and weight
// asked of it: a face of a big collection holds megabytes of tables, which
// one opening per size would hold again for each size. The font engine
// forgets its rendered glyphs whenever the size or the style changes, so the
// face changes them only when a font asks for other ones than the last, and
// keeps the runs of text it drew lately, within a budget, so that views
// whose fields of two sizes are drawn again (a list laid out anew) do not
// render every glyph again.
class FontFace {
public:
    static constexpr size_t RUN_BUDGET_BYTES = size_t(2) << 20;

    // `font` as just opened at `pixelSize`.
    FontFace(TTF_Font* font, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The face set to the size (pixels), the style (TTF_STYLE_*) and the
    // kerning; null when the size cannot be set.
    TTF_Font* use(int pixelSize, int style, bool kerning);
    TTF_Font* font() const { return _font; }

    // The text drawn in one colour (0xRRGGBB) on transparency, as the font
    // engine draws it: the caller frees it. Null for empty text.
    SDL_Surface* render(const std::string& text, int pixelSize, int style, bool kerning, uint32_t color);
    size_t runBytes() const { return _runBytes; }

private:
    struct RunKey {
        std::string text;
        int pixelSize;
        int style;
        bool kerning;
        uint32_t color;
        bool operator==(const RunKey&) const = default;
    };
    struct RunKeyHash {
        size_t operator()(const RunKey& k) const;
    };
    struct Run {
        SDL_Surface* surface;
        size_t bytes;
        std::list<RunKey>::iterator age;
    };
    void keep(RunKey key, SDL_Surface* surface);

    TTF_Font* _font;
    int _pixelSize = -1;
    int _style = -1;
    int _kerning = -1;
    std::unordered_map<RunKey, Run, RunKeyHash> _runs;
    std::list<RunKey> _ages;  // most lately drawn first
    size_t _runBytes = 0;
};

}  // namespace rt
