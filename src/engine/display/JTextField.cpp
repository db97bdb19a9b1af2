#include "engine/display/JTextField.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/font/FontLibrary.h"

namespace engine {

std::shared_ptr<JTextField> JTextField::line(double width, double height, double fontSize, uint32_t color) {
    auto text = std::make_shared<JTextField>(width, height, "", color);
    text->setFontSize(fontSize);
    text->setTouchable(false);
    return text;
}
namespace {

uint32_t keptSize(double value) {
    return std::isfinite(value) && value > 0 ? static_cast<uint32_t>(std::min(value, 4294967295.0)) : 0;
}

}  // namespace

double JTextField::defaultFontSize(double height) {
    double quarter = std::isfinite(height) ? std::floor(height / 4) : 0;
    return std::max(0.0, std::min(22.0, 2 * quarter));
}

JTextField::JTextField(double width, double height, const std::string& text, uint32_t color, bool bold)
    : rt::TextField(width, height, "", FontLibrary::fontName(), defaultFontSize(height), color, bold),
      _keptWidth(keptSize(width)),
      _keptHeight(keptSize(height)) {
    setHAlign(rt::HAlign::Center);
    setVAlign(rt::VAlign::Center);
    JTextField::setText(text);
}

void JTextField::setBgSkin(rt::DisplayObjectPtr background, rt::AutoSize autoSize) {
    if (_bg && _bg != background) {
        removeChild(_bg.get());
        _bg->dispose();
    }
    _bg = std::move(background);
    if (_bg) {
        _bg->setWidth(_keptWidth);
        _bg->setHeight(_keptHeight);
        addChildAt(_bg, 0);
    }
    setAutoSize(autoSize);
}

void JTextField::moveBgTo(double dx, double dy) {
    if (!_bg) throw std::logic_error("JTextField.moveBgTo: the field has no background");
    _bg->setX(_bg->x() + dx);
    _bg->setY(_bg->y() + dy);
}

void JTextField::setHtmlText(const std::string& value) {
    if (value == _htmlText) return;
    _htmlText = value;
    rt::TextField::setText(value);
    markHtml();
}

void JTextField::setText(const std::string& value) {
    // The same plain text again (a gauge's label at every step) lays nothing out anew.
    if (!_asHtml && value == _htmlText && value == text()) return;
    _htmlText = value;
    _asHtml = false;
    rt::TextField::setText(value);
    setRequiresLayout();
}

// Plain text stays plain at any size: a player's name or line is never read as markup.
void JTextField::setWidth(double value) {
    rt::TextField::setWidth(value);
    if (_asHtml) markHtml();
}

void JTextField::setHeight(double value) {
    rt::TextField::setHeight(value);
    if (_asHtml) markHtml();
}

void JTextField::markHtml() {
    _asHtml = true;
    setRequiresLayout();
}

void JTextField::formatText(rt::TextRenderer& renderer) {
    // Once drawn as HTML the text stays HTML at every later drawing (a
    // colour change lays it out again), until plain text is set.
    if (_asHtml) renderer.setHtmlText(_htmlText);
}

void JTextField::dispose() {
    rt::TextField::dispose();
    _bg.reset();
}

}  // namespace engine
