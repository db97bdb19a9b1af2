/*
 * Couples a bar with a text label and keeps the two laid out together. Both ratio setters store a
 * given text through keep(), show the kept text in their own mode, then move the bar;
 * layoutLabel() serves the constructor and setBarSize() alike.
 */
#include "engine/display/LabelGauge.h"

#include <algorithm>

namespace engine {

LabelGauge::LabelGauge(rt::TexturePtr backgroundTexture, rt::TexturePtr fillTexture, int type)
    : _gauge(std::make_shared<GaugeUseBg>(std::move(backgroundTexture), std::move(fillTexture))),
      _type(type) {
    addChild(_gauge);
    _label = std::make_shared<JTextField>(_gauge->width(), _gauge->height(), "", 0xFFFFFF);
    if (type == 1) _label->setAutoSize(rt::AutoSize::Vertical);
    layoutLabel(_gauge->width(), _gauge->height());
    addChild(_label);
}

void LabelGauge::setBarSize(double width, double height) {
    _gauge->setWidth(width);
    _gauge->setHeight(height);
    layoutLabel(width, height);
}

// A bar 40 high gives a font size of 20; one 20 high gives 10, which is raised to 12. Type 1
// leaves the label's height to its auto-sizing and only places it below the bar.
void LabelGauge::layoutLabel(double width, double height) {
    _label->setWidth(width);
    // A thin bar's own size would give a label too small to read: it may stand over the bar's edges.
    _label->setFontSize(std::max(JTextField::defaultFontSize(height), MIN_LABEL_SIZE));
    if (_type == 1) {
        _label->setY(height);
    } else {
        _label->setHeight(height);
    }
}

void LabelGauge::keep(const std::optional<std::string>& text) {
    // None and "" both leave the earlier text in place, so a label can't be blanked this way.
    if (text && !text->empty()) _labelText = *text;
}

void LabelGauge::setRatio(double ratio, const std::optional<std::string>& text) {
    keep(text);
    // The kept text is set again even when only the ratio is given, so a text last shown as HTML
    // turns plain here.
    if (!_labelText.empty()) _label->setText(_labelText);
    _gauge->gauge()->setRatio(ratio);
}

void LabelGauge::setHtmlRatio(double ratio, const std::optional<std::string>& htmlText) {
    keep(htmlText);
    if (!_labelText.empty()) _label->setHtmlText(_labelText);
    _gauge->gauge()->setRatio(ratio);
}

void LabelGauge::dispose() {
    // The null checks let dispose() run a second time, after both parts have been reset.
    if (_label) _label->removeFromParent(true);
    if (_gauge) _gauge->removeFromParent(true);
    _label.reset();
    _gauge.reset();
    BaseSprite::dispose();
}

}  // namespace engine
