/*
 * Assembles a ribbon from two side pieces, an optional plate and a text, all in the constructor.
 * Each step measures the sprite as built so far, so the order of the steps decides the heights.
 * The later methods work on the text or read the plate's x, and allow for either being null.
 */
#include "game/customUI/others/TitleRed.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Centering.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {

TitleRed::TitleRed(const std::string& text, double bw, double tw, double fixed, bool ShowBg) {
    if (bw != 0) {
        double half = std::trunc(bw / 2);
        _left = addChild(engine::SkinAssets::s9("s9_titleRedLeft", half));
        _right = addChild(engine::SkinAssets::s9("s9_titleRedRight", half));
        // Halves are cut to whole numbers: bw 301 gives two pieces of 150, and the default `fixed`
        // of -0.4 puts the right one at 149.6 so that they overlap slightly.
        _right->setX(half + fixed);
        _left->setVisible(ShowBg);
        _right->setVisible(ShowBg);
    }
    double dx = 0;
    if (tw != 0) {
        dx = bw != 0 ? engine::halfShift(bw - tw) : 0;
        _titleBg = engine::SkinAssets::s9("s9_titleBg", tw);
        _titleBg->setX(dx);
        // The plate is not a child yet, so height() measures the side pieces alone; a plate taller
        // than they are stays at y 0.
        _titleBg->setY(std::max(0, engine::halfShift(height() - _titleBg->height())));
        addChild(_titleBg);
    }
    // Here height() includes the plate, which gives the text its height when bw is 0 and there are
    // no side pieces.
    _txt = std::make_shared<engine::JTextField>(tw != 0 ? tw : bw, height(), text, TEXT_COLOR);
    _txt->setFontSize(FONT_SIZE);
    _txt->setX(dx);
    addChild(_txt);
}

std::string TitleRed::text() const {
    return _txt ? _txt->text() : std::string();
}

void TitleRed::setText(const std::string& value) {
    if (_txt) _txt->setText(value);
}

void TitleRed::setFontsize(double delta) {
    if (_txt) _txt->setFontSize(_txt->fontSize() + delta);
}

std::optional<double> TitleRed::titleBgX() const {
    if (!_titleBg) return std::nullopt;
    return _titleBg->x();
}

void TitleRed::dispose() {
    rt::Sprite::dispose();
    _left.reset();
    _right.reset();
    _titleBg.reset();
    _txt.reset();
}

}  // namespace game
