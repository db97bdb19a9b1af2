#pragma once

#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextRenderer.h"

namespace rt {

// A box of text in a font from FontManager. It may hold child display
// objects: they are drawn below the text (a background is the bottom child)
// and take touches above it; the bounds are the box alone.
//
// The text is laid out and drawn again only after something changed. Each
// time, the formatting step `formatText` runs first: a subclass may hand the
// renderer markup there and read the laid-out size. A tap on a link of the
// form "event:name" dispatches the bubbling event "link" with "name" (a
// std::string) as its data.
class TextField : public DisplayObjectContainer {
public:
    static constexpr const char* LINK = "link";

    TextField(double width, double height, std::string text = "", std::string fontName = "Verdana",
              double fontSize = 12, uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _text; }
    virtual void setText(const std::string& value);
    const std::string& fontName() const { return _format.fontName; }
    void setFontName(const std::string& value);
    double fontSize() const { return _format.style.size; }
    void setFontSize(double value);
    // 0xRRGGBB.
    uint32_t color() const { return _format.style.color; }
    void setColor(uint32_t value);
    bool bold() const { return _format.style.bold; }
    void setBold(bool value);
    HAlign hAlign() const { return _format.hAlign; }
    void setHAlign(HAlign value);
    // The largest font size the field's markup may ask for.
    void setMarkupMaxSize(double value);
    VAlign vAlign() const { return _format.vAlign; }
    void setVAlign(VAlign value);
    bool kerning() const { return _format.kerning; }
    void setKerning(bool value);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool value);
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize value);

    // The box: setting the size resizes it (the text is laid out again), it
    // does not scale the field. The getters include automatic sizing and the
    // field's own scale, as bounds in the parent.
    double width() const override;
    void setWidth(double value) override;
    double height() const override;
    void setHeight(double value) override;

    // The laid-out text of the last drawing (laid out now when something changed).
    double textWidth() const;
    double textHeight() const;
    Rectangle textBounds() const;
    // Lays the text out now when something changed (running the formatting step).
    void redraw() const;

    // Pixels per logical unit the text is drawn at (the app sets the screen's).
    static double contentScale();
    static void setContentScale(double pixelsPerUnit);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& localPoint) override;
    void render(RenderSupport& support, const RenderState& state) override;
    void dispose() override;

protected:
    // Runs before every layout, with the field's text already set on the renderer.
    virtual void formatText(TextRenderer& renderer);
    // Subclasses whose formatting step depends on their own state call this when it changes.
    void setRequiresLayout();

private:
    void onTouch(Event& event);
    void rasterize();

    std::string _text;
    TextFormat _format;
    double _boxWidth, _boxHeight;
    bool _wordWrap = true;
    AutoSize _autoSize = AutoSize::None;

    // Layout results, made on demand from const getters.
    mutable TextRenderer _renderer;
    mutable bool _layoutDirty = true;
    mutable bool _rasterDirty = true;
    mutable double _laidOutScale = 0;
    // The text's inked pixels, and where they stand in the box (pixels).
    TexturePtr _texture;
    int _inkX = 0, _inkY = 0;
};

}  // namespace rt
