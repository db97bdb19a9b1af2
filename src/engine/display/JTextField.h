#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/text/TextField.h"

namespace engine {

// The toolkit's text field: the UI font, centred both ways, a font size
// that follows the height, HTML text, an optional background and the
// measured size of its text (`textWidth`, `textHeight`).
class JTextField : public rt::TextField {
public:
    static constexpr uint32_t DEFAULT_COLOR = 0x49200C;

    // An empty line of text of the font size that takes no touches: a panel's label filled later.
    static std::shared_ptr<JTextField> line(double width, double height, double fontSize,
                                            uint32_t color = 0xFFFFFF);
    JTextField(double width, double height, const std::string& text = "", uint32_t color = DEFAULT_COLOR,
               bool bold = false);

    // The smaller of 22 and 2 x (height / 4 rounded down).
    static double defaultFontSize(double height);

    // The background takes the size the field was made with and becomes the
    // bottom child; the field then sizes itself by `autoSize`.
    void setBgSkin(rt::DisplayObjectPtr background, rt::AutoSize autoSize = rt::AutoSize::Vertical);
    // Moves the background by (dx, dy); throws std::logic_error without one.
    void moveBgTo(double dx, double dy);
    const rt::DisplayObjectPtr& bg() const { return _bg; }

    // Markup drawn through the field's known tags; none counts as "".
    const std::string& htmlText() const { return _htmlText; }
    void setHtmlText(const std::string& value);
    // Plain text; it is kept as the html text too.
    void setText(const std::string& value) override;
    // A new size lays the text out again: an html text as HTML, a plain text plainly.
    void setWidth(double value) override;
    void setHeight(double value) override;
    // Whether the text is drawn as HTML.
    bool rendersHtml() const { return _asHtml; }

    void dispose() override;

protected:
    void formatText(rt::TextRenderer& renderer) override;

private:
    void markHtml();

    rt::DisplayObjectPtr _bg;
    uint32_t _keptWidth;
    uint32_t _keptHeight;
    std::string _htmlText;
    bool _asHtml = false;
};

}  // namespace engine
