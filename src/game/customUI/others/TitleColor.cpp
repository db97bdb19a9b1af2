/*
 * Draws a title as two copies of one picture, the right one flipped by a negative x scale, with a
 * text field over them. The constructor lays it out two pictures wide, and setWidth rescales the
 * halves without touching the text. After dispose the parts are null, which the other methods
 * check for.
 */
#include "game/customUI/others/TitleColor.h"

#include <cmath>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

TitleColor::TitleColor(const std::string& color, bool halfHeight) : _halfHeight(halfHeight) {
    _left = addChild(engine::SkinAssets::image(color));
    _right = addChild(engine::SkinAssets::image(color));
    double w = _left->width(), h = _left->height();
    _right->setScaleX(-1);
    // A flipped picture extends to the left of its x, so 2 * w makes it cover w to 2 * w.
    _right->setX(2 * w);
    _txt = std::make_shared<engine::JTextField>(w, h / 2 - 10, " ", 0xFFFFFF);
    _txt->setFontSize(FONT_SIZE);
    _txt->setVAlign(rt::VAlign::Top);
    _txt->setX(w / 2);
    _txt->setY(10);
    addChild(_txt);
}

std::string TitleColor::text() const {
    return _txt ? _txt->text() : std::string();
}

void TitleColor::setText(const std::string& value) {
    if (_txt) _txt->setText(value);
}

void TitleColor::setWidth(double value) {
    // Scaled from the picture's own width, so that every call (not only the
    // first) gives two halves of half the width.
    double pictureWidth = _left ? _left->quadWidth() : 0;
    if (!_right || !(pictureWidth > 0) || !std::isfinite(value)) return;
    double k = value / pictureWidth;
    _left->setScaleX(k / 2);
    _right->setScaleX(-k / 2);
    _right->setX(value);
    // Rounding the left half up closes the seam: a width of 301 over a 100 wide picture gives
    // 150.5, widened to 151, while the right half begins at 150.5.
    _left->setWidth(std::ceil(_left->width()));
}

double TitleColor::height() const {
    if (_halfHeight && _left) return _left->height() / 2;
    return engine::BaseSprite::height();
}

void TitleColor::dispose() {
    engine::BaseSprite::dispose();
    for (const rt::DisplayObjectPtr& part :
         {rt::DisplayObjectPtr(_left), rt::DisplayObjectPtr(_right), rt::DisplayObjectPtr(_txt)})
        if (part) part->dispose();
    _left.reset();
    _right.reset();
    _txt.reset();
}

}  // namespace game
