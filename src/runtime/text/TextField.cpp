/*
 * Shows a text in a box by laying it out, turning it into one texture and drawing that as a quad.
 * Setters only mark the layout dirty; redraw() hands the settings to _renderer when a size, a hit
 * test, a touch or a drawing needs them, so several changes in a row cost one layout. Pixels are
 * made later still, in render(), so measuring alone does not rasterize. Anything that reads the
 * renderer's results must call redraw() first, or it sees the previous layout.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/input/TouchEvent.h"

namespace rt {
namespace {

// Pixels per unit for all text fields. redraw() compares it with _laidOutScale, so a change
// reaches a field without its layout being marked dirty.
double g_contentScale = 1.0;

constexpr std::string_view EVENT_PREFIX = "event:";

double sanitizeSize(double v) {
    // NaN, infinities and negative sizes become 0.
    return std::isfinite(v) && v > 0 ? v : 0;
}

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     uint32_t color, bool bold)
    : _text(std::move(text)), _boxWidth(sanitizeSize(width)), _boxHeight(sanitizeSize(height)) {
    _format.fontName = std::move(fontName);
    _format.style.size = sanitizeSize(fontSize);
    _format.style.color = color & 0xffffff;
    _format.style.bold = bold;
    _texture = Texture::fromPixels(PixelData{});
    addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(e); });
}

TextField::~TextField() = default;

double TextField::contentScale() {
    return g_contentScale;
}

void TextField::setContentScale(double pixelsPerUnit) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        throw std::invalid_argument("TextField::setContentScale: scale must be positive");
    if (pixelsPerUnit == g_contentScale) return;
    g_contentScale = pixelsPerUnit;
    // Every text field lays its text out again at its next drawing.
    setRequiresRedrawEverywhere();
}

void TextField::setRequiresLayout() {
    _layoutDirty = true;
    setRequiresRedraw();
}

void TextField::setText(const std::string& value) {
    if (value == _text) return;
    _text = value;
    setRequiresLayout();
}

void TextField::setFontName(const std::string& value) {
    if (value == _format.fontName) return;
    _format.fontName = value;
    setRequiresLayout();
}

void TextField::setFontSize(double value) {
    // Cleaned before the comparison, since NaN equals nothing and would ask for a new layout at
    // every call.
    value = sanitizeSize(value);
    if (value == _format.style.size) return;
    _format.style.size = value;
    setRequiresLayout();
}

void TextField::setColor(uint32_t value) {
    // The top byte is dropped, so 0xff112233 and 0x112233 count as the same colour.
    value &= 0xffffff;
    if (value == _format.style.color) return;
    _format.style.color = value;
    setRequiresLayout();
}

void TextField::setBold(bool value) {
    if (value == _format.style.bold) return;
    _format.style.bold = value;
    setRequiresLayout();
}

void TextField::setHAlign(HAlign value) {
    if (value == _format.hAlign) return;
    _format.hAlign = value;
    setRequiresLayout();
}

void TextField::setMarkupMaxSize(double value) {
    if (value == _format.markupMaxSize) return;
    _format.markupMaxSize = value;
    setRequiresLayout();
}

void TextField::setVAlign(VAlign value) {
    if (value == _format.vAlign) return;
    _format.vAlign = value;
    setRequiresLayout();
}

void TextField::setKerning(bool value) {
    if (value == _format.kerning) return;
    _format.kerning = value;
    setRequiresLayout();
}

void TextField::setWordWrap(bool value) {
    if (value == _wordWrap) return;
    _wordWrap = value;
    setRequiresLayout();
}

void TextField::setAutoSize(AutoSize value) {
    if (value == _autoSize) return;
    _autoSize = value;
    setRequiresLayout();
}

double TextField::width() const {
    // Taken from the laid out size in the parent's coordinates, whereas setWidth() sets the box in
    // the field's own units.
    return getBounds(parent()).width;
}

double TextField::height() const {
    return getBounds(parent()).height;
}

void TextField::setWidth(double value) {
    value = sanitizeSize(value);
    if (value == _boxWidth) return;
    _boxWidth = value;
    setRequiresLayout();
}

void TextField::setHeight(double value) {
    value = sanitizeSize(value);
    if (value == _boxHeight) return;
    _boxHeight = value;
    setRequiresLayout();
}

void TextField::redraw() const {
    double scale = g_contentScale;
    if (!_layoutDirty && _laidOutScale == scale) return;
    // The flag and the scale are settled before formatText() runs: if that asks for a size,
    // redraw() returns at once instead of recursing, and if it calls a setter, the flag is set
    // again for the next redraw().
    _layoutDirty = false;
    _rasterDirty = true;
    _laidOutScale = scale;
    _renderer.setFormat(_format);
    _renderer.setBox(_boxWidth, _boxHeight);
    _renderer.setWordWrap(_wordWrap);
    _renderer.setAutoSize(_autoSize);
    _renderer.setScale(scale);
    _renderer.setText(_text);
    // Comes after the field's own settings and before the layout, so what it changes on the
    // renderer takes effect.
    const_cast<TextField*>(this)->formatText(_renderer);
    _renderer.width();  // lays out
}

void TextField::formatText(TextRenderer&) {}

double TextField::textWidth() const {
    redraw();
    return _renderer.textWidth();
}

double TextField::textHeight() const {
    redraw();
    return _renderer.textHeight();
}

Rectangle TextField::textBounds() const {
    redraw();
    double w = _renderer.textWidth(), h = _renderer.textHeight();
    double boxW = _renderer.width(), boxH = _renderer.height(), g = TextRenderer::GUTTER;
    // In a box 100 wide, a centred text of 40 starts at 30; one of 120 starts at -10 and overhangs
    // both sides equally.
    double x = _format.hAlign == HAlign::Left    ? g
               : _format.hAlign == HAlign::Right ? boxW - g - w
                                                 : (boxW - w) / 2;
    double y = _format.vAlign == VAlign::Top      ? g
               : _format.vAlign == VAlign::Bottom ? boxH - g - h
                                                  : (boxH - h) / 2;
    return {x, y, w, h};
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    redraw();
    return localRectBounds({0, 0, _renderer.width(), _renderer.height()}, targetSpace);
}

DisplayObject* TextField::hitTest(const Point& localPoint) {
    if (!visible() || !touchable()) return nullptr;
    // Children win over the field itself, which then answers for its whole laid out box, including
    // the parts without text.
    if (DisplayObject* child = DisplayObjectContainer::hitTest(localPoint)) return child;
    redraw();
    return Rectangle{0, 0, _renderer.width(), _renderer.height()}.contains(localPoint) ? this : nullptr;
}

void TextField::rasterize() {
    _rasterDirty = false;
    TextPixels text = _renderer.rasterize();
    // The offset of the texture inside the box, in pixels at the scale of the layout; render()
    // divides it back into units.
    _inkX = text.x;
    _inkY = text.y;
    _texture->setPixels(std::move(text.pixels));
}

void TextField::render(RenderSupport& support, const RenderState& state) {
    if (isDisposed()) return;
    redraw();
    if (_rasterDirty) rasterize();
    // Children are drawn first, so the field's text lies on top of them.
    DisplayObjectContainer::render(support, state);
    const int pw = _texture->pixelWidth(), ph = _texture->pixelHeight();
    if (pw <= 0 || ph <= 0 || state.alpha <= 0) return;
    // The texture is whole pixels: draw it at its own size so one texel is one pixel.
    const double x0 = _inkX / _laidOutScale, y0 = _inkY / _laidOutScale;
    // With a scale of 2, an _inkX of 3 and a texture 50 pixels wide, the quad runs from 1.5 to
    // 26.5 units: 25 units, or 50 pixels again.
    const double x1 = (_inkX + pw) / _laidOutScale, y1 = (_inkY + ph) / _laidOutScale;
    // White leaves the texture's colours as they are, and the low byte carries the alpha: 0.5
    // gives 128, so 0xffffff80. The clamp keeps the alpha from spilling into the colour bytes.
    uint32_t color = 0xffffff00 | uint32_t(std::lround(std::clamp(state.alpha, 0.0, 1.0) * 255));
    auto corner = [&](double x, double y, float u, float v) {
        Point g = state.matrix.transform(x, y);
        return RenderVertex{float(g.x), float(g.y), u, v, color};
    };
    std::array<RenderVertex, 4> vertices = {corner(x0, y0, 0, 0), corner(x1, y0, 1, 0), corner(x0, y1, 0, 1),
                                            corner(x1, y1, 1, 1)};
    // Two triangles sharing the diagonal between the top right and bottom left corners.
    static constexpr std::array<int, 6> indices = {0, 1, 2, 1, 3, 2};
    support.drawTriangles(_texture.get(), vertices, indices);
}

void TextField::onTouch(Event& event) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
    if (!touchEvent) return;
    const Touch* touch = touchEvent->getTouch(this, TouchPhase::ENDED);
    if (!touch || !touch->isTapOn(this)) return;
    Point local = touch->getLocation(this);
    // The text may have changed since it was last drawn, and the link areas must match the current
    // layout.
    redraw();
    for (const LinkArea& link : _renderer.linkAreas()) {
        if (!link.rect.contains(local)) continue;
        // The first area under the point decides: a target without the prefix ends the search with
        // no event, while "event:open" dispatches LINK with "open".
        if (link.target.compare(0, EVENT_PREFIX.size(), EVENT_PREFIX) != 0) return;
        dispatchEventWith(LINK, true, link.target.substr(EVENT_PREFIX.size()));
        // A listener may change the text and lay it out again, so the loop over the areas must not
        // go on after the dispatch.
        return;
    }
}

void TextField::dispose() {
    if (isDisposed()) return;
    _texture->dispose();
    DisplayObjectContainer::dispose();
}

}  // namespace rt
