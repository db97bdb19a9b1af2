/*
 * Builds a value box from a title, a background and a value text, stacked in that order, with a
 * tip added on demand. The background comes from a replaceable function and may be null, in which
 * case the value keeps the rectangle computed for it. Once a background exists, its rectangle is
 * what layoutTxt copies to the value. Setters called before initialize or after dispose find null
 * texts and do nothing.
 */
#include "game/customUI/others/TitleText.h"

#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double TIP_GAP = 3;
constexpr double TIP_SMALLER = 6;

}  // namespace

TitleText::TitleText(double width, double height, const std::optional<std::string>& title, double tHeight,
                     const std::string& bgSkin, bool autoInit)
    : _width(width), _height(height), _titleText(title), _tHeight(tHeight) {
    // The name is captured by value because the function may run long after the constructor's
    // reference argument has gone.
    defatultBgCreateFunc = [bgSkin]() -> rt::DisplayObjectPtr { return engine::SkinAssets::s9(bgSkin); };
    if (autoInit) initialize();
}

void TitleText::initialize() {
    // A flag is tested rather than `bg`, since a creation function may return null and the box
    // would then be built twice.
    if (_initialized) return;
    _initialized = true;
    bg = defatultBgCreateFunc ? defatultBgCreateFunc() : nullptr;
    if (_titleText) {
        title = std::make_shared<engine::JTextField>(_width, _tHeight, *_titleText);
        addChild(title);
    }
    // The title's height is taken out of the total: 60 with a title of 20 leaves 40. If nothing is
    // left, as with 20 and 20, the box is as high as the title, here 20.
    double bgHeight = _height - _tHeight > 0 ? _height - _tHeight : _tHeight;
    if (bg) {
        bg->setWidth(_width);
        bg->setHeight(bgHeight);
        bg->setY(_tHeight);
        addChild(bg);
    }
    txt = std::make_shared<engine::JTextField>(_width, bgHeight, "9,999");
    txt->setY(_tHeight);
    addChild(txt);
    layoutTxt();
}

void TitleText::setTips(const std::optional<std::string>& text) {
    // No text leaves an existing tip as it is, while an empty string does replace its words.
    if (!text || !txt) return;
    if (!tip) {
        // Made as large as the value, so that its default size is the value's.
        tip = std::make_shared<engine::JTextField>(_width, txt->height(), "");
        tip->setFontSize(tip->fontSize() - TIP_SMALLER);
        tip->setAutoSize(rt::AutoSize::Both);
        addChild(tip);
    }
    tip->setText(*text);
    // Placed after the text is set, because the tip's width follows its words.
    tip->setX((_width - tip->width()) / 2);
    tip->setY(txt->y() + txt->height() + TIP_GAP);
}

void TitleText::changeBg(rt::DisplayObjectPtr newBg) {
    if (!newBg) return;
    if (bg) {
        // Size and place are copied while the old background is still held; index 0 then keeps the
        // new one beneath the texts.
        newBg->setWidth(bg->width());
        newBg->setX(bg->x());
        newBg->setHeight(bg->height());
        newBg->setY(bg->y());
        bg->removeFromParent(true);
    }
    bg = std::move(newBg);
    addChildAt(bg, 0);
}

void TitleText::layoutTxt() {
    if (!txt || !bg) return;
    txt->setWidth(bg->width());
    txt->setX(bg->x());
    txt->setHeight(bg->height());
    txt->setY(bg->y());
}

void TitleText::setTitleWord(const std::string& value) {
    if (title) title->setText(value);
}

void TitleText::setValue(uint32_t value) {
    if (txt) txt->setText(std::to_string(value));
}

void TitleText::setWord(const std::string& html) {
    if (txt) txt->setHtmlText(html);
}

void TitleText::dispose() {
    engine::BaseSprite::dispose();
    title.reset();
    txt.reset();
    tip.reset();
}

}  // namespace game
