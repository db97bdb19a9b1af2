#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/geom/Rectangle.h"
#include "runtime/render/Texture.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextMarkup.h"

namespace rt {

class Font;

// The area a link covers, in the field's own coordinates, and its target.
struct LinkArea {
    Rectangle rect;
    std::string target;
};

// A text's pixels: the part of its box that its glyphs ink, standing at
// (x, y) of the box; sizes in pixels. A field blends what its text inks,
// however large its box.
struct TextPixels {
    int boxWidth = 0, boxHeight = 0;
    int x = 0, y = 0;
    PixelData pixels;
    // 0xRRGGBBAA of a pixel of the box; 0 where nothing is inked.
    uint32_t pixel(int boxX, int boxY) const { return pixels.pixel(boxX - x, boxY - y); }
    uint8_t alpha(int boxX, int boxY) const { return pixels.alpha(boxX - x, boxY - y); }
};

// Lays out one field's text in the real font and draws it into pixels. A
// text field owns one and hands it to its formatting step, where a subclass
// may set markup and read the laid-out size. Sizes are logical units; the
// layout itself runs in pixels at `scale` pixels per unit.
class TextRenderer {
public:
    // The margin between the box and the text on every side.
    static constexpr double GUTTER = 2;
    static constexpr int MAX_TEXTURE_SIDE = 8192;

    void setFormat(const TextFormat& format);
    const TextFormat& format() const { return _format; }
    void setBox(double width, double height);
    void setWordWrap(bool wrap);
    void setAutoSize(AutoSize autoSize);
    void setScale(double pixelsPerUnit);

    void setText(std::string_view text);
    void setHtmlText(std::string_view markup);
    const std::string& text() const { return _text; }
    bool isHtml() const { return _html; }

    // The laid-out text (laid out on demand).
    double textWidth();
    double textHeight();
    size_t numLines();
    // The box after automatic sizing.
    double width();
    double height();
    const std::vector<LinkArea>& linkAreas();

    // The text's pixels in its box (ceil(width * scale) by ceil(height *
    // scale), clipped to MAX_TEXTURE_SIDE); all empty when the box is.
    TextPixels rasterize();

private:
    struct Run {
        std::string text;
        TextStyle style;
        Font* font = nullptr;
        int x = 0;  // from the line's start, pixels
        int width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        HAlign align = HAlign::Left;
        int width = 0, ascent = 0, descent = 0;
        double x = 0, y = 0;  // top-left in the box, pixels
    };
    struct Atom;

    void invalidate() { _laidOut = false; }
    void layout();
    void layoutHardLine(const TextHardLine& hard);
    Font* fontFor(const TextStyle& style);
    void finishLine(HAlign align, std::vector<Run>& runs, const TextStyle& emptyStyle);
    void place();

    TextFormat _format;
    double _boxWidth = 0, _boxHeight = 0;
    bool _wordWrap = true;
    AutoSize _autoSize = AutoSize::None;
    double _scale = 1;
    std::string _text;
    bool _html = false;

    bool _laidOut = false;
    std::vector<Line> _lines;
    std::vector<std::string> _linkTargets;
    std::vector<LinkArea> _links;
    double _width = 0, _height = 0;
    int _textWidthPx = 0, _textHeightPx = 0;
};

}  // namespace rt
