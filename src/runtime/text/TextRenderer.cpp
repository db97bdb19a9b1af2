/*
 * Lays text out as lines of measured runs and draws them into one block of RGBA pixels. Setters
 * store a changed value and invalidate the layout; the size getters and the drawing step ask for
 * the layout first, which returns at once when it is already done. A layout parses the text, cuts
 * each hard line into atoms, fills lines with runs and finally places the lines and builds the
 * link areas. Runs are measured and placed in pixels, while the box and the link areas are in
 * logical units, with _scale converting between them.
 */
#include "runtime/text/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "runtime/text/FontManager.h"
#include "runtime/text/Utf8.h"

namespace rt {

// The smallest piece line filling works with, in one style and font. CJK characters are atoms of
// their own, which is what allows a break between two of them. The font may be null; such text
// measures 0 and is not drawn.
struct TextRenderer::Atom {
    enum Kind { Word, Space, Cjk };
    std::string text;
    TextStyle style;
    Font* font = nullptr;
    Kind kind = Word;
    bool glued = false;  // continues the previous word in another style: no break before it
};

void TextRenderer::setFormat(const TextFormat& format) {
    if (format == _format) return;
    _format = format;
    invalidate();
}

void TextRenderer::setBox(double width, double height) {
    // Cleaned before the comparison: a stored NaN would differ from itself and force a new layout
    // on each call.
    width = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    height = std::isfinite(height) ? std::max(0.0, height) : 0.0;
    if (width == _boxWidth && height == _boxHeight) return;
    _boxWidth = width;
    _boxHeight = height;
    invalidate();
}

void TextRenderer::setWordWrap(bool wrap) {
    if (wrap == _wordWrap) return;
    _wordWrap = wrap;
    invalidate();
}

void TextRenderer::setAutoSize(AutoSize autoSize) {
    if (autoSize == _autoSize) return;
    _autoSize = autoSize;
    invalidate();
}

void TextRenderer::setScale(double pixelsPerUnit) {
    // The negated test also catches NaN. The scale is a divisor in the getters and in place, so it
    // has to stay positive and finite.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
    if (pixelsPerUnit == _scale) return;
    _scale = pixelsPerUnit;
    invalidate();
}

void TextRenderer::setText(std::string_view text) {
    // The same string still needs a new layout when it was markup before, since it is now read
    // without tags.
    if (!_html && text == _text) return;
    _text = std::string(text);
    _html = false;
    invalidate();
}

void TextRenderer::setHtmlText(std::string_view markup) {
    if (_html && markup == _text) return;
    _text = std::string(markup);
    _html = true;
    invalidate();
}

double TextRenderer::textWidth() {
    layout();
    return _textWidthPx / _scale;
}

double TextRenderer::textHeight() {
    layout();
    return _textHeightPx / _scale;
}

size_t TextRenderer::numLines() {
    layout();
    return _lines.size();
}

double TextRenderer::width() {
    layout();
    return _width;
}

double TextRenderer::height() {
    layout();
    return _height;
}

// The reference is to the renderer's own list, which the next layout clears and fills again.
const std::vector<LinkArea>& TextRenderer::linkAreas() {
    layout();
    return _links;
}

Font* TextRenderer::fontFor(const TextStyle& style) {
    // Fonts are asked for in whole pixels: size 12 at a scale of 1.5 gives 18.
    int pixels = int(std::lround(style.size * _scale));
    return FontManager::getInstance().font(_format.fontName, pixels, style.bold);
}

void TextRenderer::layout() {
    if (_laidOut) return;
    _laidOut = true;
    _lines.clear();
    _links.clear();
    TextDocument doc = _html ? TextMarkup::parse(_text, _format.style, _format.markupMaxSize)
                             : TextMarkup::plain(_text, _format.style);
    // Stored before the lines are placed, because place looks the targets up by each run's link
    // index.
    _linkTargets = std::move(doc.links);
    // Empty text gets no line at all and so a text height of 0, while a single newline gives two
    // empty lines that each take their font's height.
    bool anyText = std::any_of(doc.lines.begin(), doc.lines.end(),
                               [](const TextHardLine& l) { return !l.spans.empty(); });
    if (anyText || doc.lines.size() > 1)
        for (const TextHardLine& hard : doc.lines) layoutHardLine(hard);
    place();
}

void TextRenderer::layoutHardLine(const TextHardLine& hard) {
    // Cut the spans into atoms: words, runs of spaces and single CJK characters.
    std::vector<Atom> atoms;
    for (const TextSpan& span : hard.spans) {
        Font* font = fontFor(span.style);
        // A new span starts a new atom even inside a word, as an atom has one style. `glued` keeps
        // the word together: "ab" followed by a bold "cd" gives two atoms that are placed as one
        // unit.
        bool firstOfSpan = true;
        for (size_t i = 0; i < span.text.size();) {
            size_t len = 1;
            char32_t cp = utf8::decode(span.text, i, len);
            Atom::Kind kind = cp == ' ' ? Atom::Space : utf8::isCjk(cp) ? Atom::Cjk : Atom::Word;
            // A closing mark stays with the character before it, so that no line begins with it.
            const bool closing =
                utf8::isNoBreakBefore(cp) && !atoms.empty() && atoms.back().kind != Atom::Space;
            bool extend = !atoms.empty() && !firstOfSpan &&
                          ((kind != Atom::Cjk && atoms.back().kind == kind) || closing);
            if (!extend) {
                Atom a;
                a.style = span.style;
                a.font = font;
                a.kind = kind;
                a.glued = firstOfSpan && !atoms.empty() &&
                          ((kind == Atom::Word && atoms.back().kind == Atom::Word) || closing);
                atoms.push_back(std::move(a));
            }
            atoms.back().text.append(span.text, i, len);
            firstOfSpan = false;
            i += len;
        }
    }
    HAlign align = hard.align.value_or(_format.hAlign);
    bool wrap = _wordWrap && (_autoSize == AutoSize::None || _autoSize == AutoSize::Vertical);
    // The room between the gutters, in pixels; a box narrower than both gutters leaves 0. Without
    // wrapping the limit is so large that nothing exceeds it.
    long avail = wrap ? std::max(0L, std::lround((_boxWidth - 2 * GUTTER) * _scale)) : LONG_MAX;

    // The line being filled, as runs with their measured widths. Widths are
    // measured on whole runs (kerning and overhangs across atoms included),
    // so the decision to break matches the width finally drawn.
    std::vector<Run> runs;
    long lineWidth = 0;
    bool hasContent = false;
    auto measure = [&](const Run& r) { return r.font ? r.font->measure(r.text, _format.kerning) : 0; };
    // Appends atoms [from, to) when they fit (or `force`); false when they would overflow.
    auto append = [&](const Atom* from, const Atom* to, bool force) {
        // Works on a copy of the last run, so a refusal leaves the line as it was. Say the runs
        // are 30 and 20 wide and the new text joins the second, which then measures 45: the total
        // is 30 + 45 = 75, and with 70 available the line stays at 50.
        std::vector<Run> tail;
        long kept = lineWidth;
        if (!runs.empty()) {
            tail.push_back(runs.back());
            kept -= tail.back().width;
        }
        for (const Atom* a = from; a != to; ++a) {
            if (!tail.empty() && tail.back().style == a->style && tail.back().font == a->font) {
                tail.back().text += a->text;
            } else {
                Run r;
                r.text = a->text;
                r.style = a->style;
                r.font = a->font;
                tail.push_back(std::move(r));
            }
        }
        long width = kept;
        for (Run& r : tail) width += (r.width = measure(r));
        if (!force && width > avail) return false;
        // The last run is already in `tail`, extended or not, so the old one makes way for it.
        if (!runs.empty()) runs.pop_back();
        for (Run& r : tail) runs.push_back(std::move(r));
        lineWidth = width;
        return true;
    };
    auto breakLine = [&] {
        finishLine(align, runs, hard.endStyle);
        runs.clear();
        lineWidth = 0;
        hasContent = false;
    };

    for (size_t i = 0; i < atoms.size();) {
        // Takes one unit [i, j): a run of spaces across styles, or an atom with the glued ones
        // after it.
        size_t j = i + 1;
        if (atoms[i].kind == Atom::Space)
            while (j < atoms.size() && atoms[j].kind == Atom::Space) ++j;
        else
            while (j < atoms.size() && atoms[j].glued) ++j;
        const Atom* from = atoms.data() + i;
        const Atom* to = atoms.data() + j;
        i = j;
        if (from->kind == Atom::Space) {
            // The spaces may reach past the edge; the next word then fails to fit, and finishLine
            // trims them. They do not set hasContent, so a word after leading spaces is still the
            // first on its line.
            append(from, to, true);  // spaces never break a line by themselves
            continue;
        }
        // The first unit on a line is taken whatever its width and checked afterwards. With 100
        // available and 80 used, a word of 30 is refused, starts the next line and fits there; one
        // of 130 fails there too and goes on to the loop below.
        if (append(from, to, !wrap || !hasContent)) {
            hasContent = true;
            if (lineWidth <= avail) continue;
            // A word wider than a whole line: take it back and break it between characters.
            runs.clear();
            lineWidth = 0;
            hasContent = false;
        } else {
            breakLine();
            if (append(from, to, false)) {
                hasContent = true;
                continue;
            }
        }
        // Places the unit one code point at a time, each with its atom's style and font. A
        // character is forced onto a line without content, so even one wider than the box is
        // placed and the loop moves on.
        for (const Atom* a = from; a != to; ++a) {
            for (size_t p = 0; p < a->text.size();) {
                size_t len = 1;
                utf8::decode(a->text, p, len);
                Atom piece = *a;
                piece.text = a->text.substr(p, len);
                p += len;
                if (!append(&piece, &piece + 1, !hasContent)) {
                    breakLine();
                    append(&piece, &piece + 1, true);
                }
                hasContent = true;
            }
        }
    }
    // Runs even when there were no atoms, which is how an empty hard line gets its place and
    // height.
    finishLine(align, runs, hard.endStyle);
}

void TextRenderer::finishLine(HAlign align, std::vector<Run>& runs, const TextStyle& emptyStyle) {
    // Spaces at the end of a line take no room.
    while (!runs.empty()) {
        std::string& t = runs.back().text;
        // A run of nothing but spaces is dropped and the one before it is looked at next. Only ' '
        // counts, so a no-break space keeps its room.
        size_t keep = t.find_last_not_of(' ');
        if (keep == std::string::npos) {
            runs.pop_back();
            continue;
        }
        if (keep + 1 < t.size()) {
            t.erase(keep + 1);
            // The old width included the spaces just cut.
            runs.back().width = runs.back().font ? runs.back().font->measure(t, _format.kerning) : 0;
        }
        break;
    }
    Line line;
    line.align = align;
    line.runs = std::move(runs);
    runs.clear();
    int x = 0;
    for (Run& r : line.runs) {
        r.x = x;
        x += r.width;
        if (r.font) {
            // The largest ascent and descent make the line high enough for its tallest run;
            // rasterize uses the shared ascent to set all runs on one baseline.
            line.ascent = std::max(line.ascent, r.font->ascent());
            line.descent = std::max(line.descent, r.font->descent());
        }
    }
    line.width = x;
    // No run is left to give a height, so it comes from the style passed in, the one at the end of
    // the hard line.
    if (line.runs.empty()) {
        if (Font* f = fontFor(emptyStyle)) {
            line.ascent = f->ascent();
            line.descent = f->descent();
        }
    }
    _lines.push_back(std::move(line));
}

void TextRenderer::place() {
    _textWidthPx = 0;
    _textHeightPx = 0;
    for (const Line& l : _lines) {
        _textWidthPx = std::max(_textWidthPx, l.width);
        _textHeightPx += l.ascent + l.descent;
    }
    _width = _boxWidth;
    _height = _boxHeight;
    // Has to follow the sums above and come before the alignment below, which works with the final
    // box.
    if (_autoSize == AutoSize::Horizontal || _autoSize == AutoSize::Both)
        _width = _textWidthPx / _scale + 2 * GUTTER;
    if (_autoSize == AutoSize::Vertical || _autoSize == AutoSize::Both)
        _height = _textHeightPx / _scale + 2 * GUTTER;

    double gutter = GUTTER * _scale, boxW = _width * _scale, boxH = _height * _scale;
    // For a box 100 high, text 40 high and a gutter of 2 pixels, y starts at 2, 30 or 58 for top,
    // center and bottom. Text 140 high, centered, starts at -20, and rasterize cuts off what lies
    // outside.
    double y = gutter;
    if (_format.vAlign == VAlign::Center)
        y = (boxH - _textHeightPx) / 2;
    else if (_format.vAlign == VAlign::Bottom)
        y = boxH - gutter - _textHeightPx;
    for (Line& l : _lines) {
        l.y = y;
        l.x = gutter;
        if (l.align == HAlign::Center)
            l.x = gutter + (boxW - 2 * gutter - l.width) / 2;
        else if (l.align == HAlign::Right)
            l.x = boxW - gutter - l.width;
        // Whole pixels, since rasterize casts these to int. The running y keeps its fraction, so
        // rounding errors do not add up from line to line.
        l.x = std::round(l.x);
        l.y = std::round(l.y);
        for (const Run& r : l.runs) {
            // Each linked run gets its own area, so a link that wraps or changes style has several
            // areas with the same target.
            if (r.style.link < 0 || size_t(r.style.link) >= _linkTargets.size()) continue;
            Rectangle area{(l.x + r.x) / _scale, l.y / _scale, r.width / _scale,
                           (l.ascent + l.descent) / _scale};
            _links.push_back({area, _linkTargets[size_t(r.style.link)]});
        }
        y += l.ascent + l.descent;
    }
}

namespace {

// Straight-alpha "over" of one ARGB8888 text surface into RGBA pixels.
void blendOver(PixelData& dst, SDL_Surface* src, int ox, int oy) {
    SDL_Surface* argb = src;
    bool converted = false;
    // The shifts below rely on this layout, so other formats go through a temporary copy, freed at
    // the end; `src` stays the caller's. If the copy fails, nothing is drawn.
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return;
        converted = true;
    }
    SDL_LockSurface(argb);
    // Clips in source coordinates: an 8 wide surface at ox = 6 in 10 wide pixels draws columns 0
    // to 3, and at ox = -3 it starts with column 3.
    int x0 = std::max(0, -ox), y0 = std::max(0, -oy);
    int x1 = std::min(argb->w, dst.width - ox), y1 = std::min(argb->h, dst.height - oy);
    for (int y = y0; y < y1; ++y) {
        // Rows are stepped by pitch, which can be larger than the width times four.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            size_t(y) * size_t(argb->pitch));
        uint8_t* out = dst.rgba.data() + (size_t(y + oy) * size_t(dst.width) + size_t(x0 + ox)) * 4;
        for (int x = x0; x < x1; ++x, out += 4) {
            uint32_t p = row[x];
            unsigned sa = p >> 24;
            if (sa == 0) continue;
            unsigned sr = (p >> 16) & 0xff, sg = (p >> 8) & 0xff, sb = p & 0xff;
            unsigned da = out[3];
            // An opaque source, or one over an empty pixel, replaces what is there, so no blending
            // is needed.
            if (sa == 255 || da == 0) {
                out[0] = uint8_t(sr);
                out[1] = uint8_t(sg);
                out[2] = uint8_t(sb);
                out[3] = uint8_t(sa);
                continue;
            }
            // Over in straight alpha: a = sa + da(1 - sa); c = (sc sa + dc da (1 - sa)) / a.
            unsigned keep = da * (255 - sa);  // scaled by 255
            unsigned a255 = sa * 255 + keep;  // a scaled by 255
            // Adding half the divisor rounds to nearest. For red 255 at alpha 128 over opaque
            // black, keep is 32385 and a255 is 65025, giving red 128 and alpha 255. The divisor
            // cannot be 0, as sa is at least 1 here.
            out[0] = uint8_t((sr * sa * 255 + out[0] * keep + a255 / 2) / a255);
            out[1] = uint8_t((sg * sa * 255 + out[1] * keep + a255 / 2) / a255);
            out[2] = uint8_t((sb * sa * 255 + out[2] * keep + a255 / 2) / a255);
            out[3] = uint8_t((a255 + 127) / 255);
        }
    }
    SDL_UnlockSurface(argb);
    if (converted) SDL_FreeSurface(argb);
}

// The part of the pixels that is not wholly transparent, and where it stands in them.
struct Inked {
    int x = 0, y = 0;
    PixelData pixels;
};

Inked inkedPart(PixelData& all) {
    const size_t w = size_t(all.width), h = size_t(all.height);
    auto alphaAt = [&](size_t x, size_t y) { return all.rgba[(y * w + x) * 4 + 3]; };
    // The bounds are half-open: ink in columns 2 to 6 gives left 2 and right 7, a width of 5.
    size_t top = 0, bottom = h, left = w, right = 0;
    auto rowInked = [&](size_t y) {
        for (size_t x = 0; x < w; ++x)
            if (alphaAt(x, y) != 0) return true;
        return false;
    };
    while (top < h && !rowInked(top)) ++top;
    if (top == h) return {};
    while (bottom > top && !rowInked(bottom - 1)) --bottom;
    for (size_t y = top; y < bottom; ++y)
        for (size_t x = 0; x < w; ++x)
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    Inked out;
    out.x = int(left);
    out.y = int(top);
    if (left == 0 && top == 0 && right == w && bottom == h) {
        // With nothing to trim the pixels are moved, not copied, so the caller's `all` must not be
        // used afterwards.
        out.pixels = std::move(all);
        return out;
    }
    out.pixels.width = int(right - left);
    out.pixels.height = int(bottom - top);
    const size_t row = (right - left) * 4;
    out.pixels.rgba.resize(row * (bottom - top));
    for (size_t y = top; y < bottom; ++y)
        std::memcpy(out.pixels.rgba.data() + (y - top) * row, all.rgba.data() + (y * w + left) * 4, row);
    return out;
}

}  // namespace

TextPixels TextRenderer::rasterize() {
    layout();
    TextPixels out;
    // The sides are capped at MAX_TEXTURE_SIDE, and text beyond the cap is cut off.
    out.boxWidth = std::min(MAX_TEXTURE_SIDE, int(std::ceil(_width * _scale)));
    out.boxHeight = std::min(MAX_TEXTURE_SIDE, int(std::ceil(_height * _scale)));
    if (out.boxWidth <= 0 || out.boxHeight <= 0) return TextPixels{};
    // The runs' pictures where they stand in the box, and the part of the box they cover.
    struct Placed {
        SDL_Surface* surface;
        int x, y;
    };
    std::vector<Placed> placed;
    // Starts as an inside-out rectangle. If no run is drawn within the box, left stays at or above
    // right, and the result has the box size but no pixels.
    int left = out.boxWidth, top = out.boxHeight, right = 0, bottom = 0;
    for (const Line& l : _lines) {
        for (const Run& r : l.runs) {
            if (!r.font) continue;
            SDL_Surface* s = r.font->render(r.text, r.style.color, _format.kerning);
            if (!s) continue;
            // Lowers runs in smaller fonts to the common baseline: with a line ascent of 20 and a
            // font ascent of 12, the run's picture starts 8 pixels below the line's top.
            const int x = int(l.x) + r.x, y = int(l.y) + l.ascent - r.font->ascent();
            placed.push_back({s, x, y});
            left = std::min(left, std::max(0, x));
            top = std::min(top, std::max(0, y));
            right = std::max(right, std::min(out.boxWidth, x + s->w));
            bottom = std::max(bottom, std::min(out.boxHeight, y + s->h));
        }
    }
    if (left < right && top < bottom) {
        PixelData covered;
        covered.width = right - left;
        covered.height = bottom - top;
        covered.rgba.assign(size_t(covered.width) * size_t(covered.height) * 4, 0);
        // The block covers just the joint rectangle of the runs, not the box, so positions are
        // shifted by its corner. Later runs are drawn over earlier ones.
        for (const Placed& p : placed) blendOver(covered, p.surface, p.x - left, p.y - top);
        Inked inked = inkedPart(covered);
        // The trimmed part's offset counts from the covered block, so the block's own corner is
        // added to get a position in the box.
        out.x = left + inked.x;
        out.y = top + inked.y;
        out.pixels = std::move(inked.pixels);
    }
    // The surfaces belong to this method and are freed here, also when nothing was blended.
    for (const Placed& p : placed) SDL_FreeSurface(p.surface);
    return out;
}

}  // namespace rt
