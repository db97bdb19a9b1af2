/*
 * Draws a heading from two optional background halves with a text field over them. The halves come
 * first because the taller one gives the text field its height; with bw 0 there are none and that
 * height stays 0.
 */
#include "game/customUI/others/bgRed.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/utils/FontColor.h"
#include "runtime/display/Scale9Image.h"

namespace game {

bgRed::bgRed(const std::string& text, double bw, double tw, double fixed, bool ShowBg) {
    double height = 0;
    if (bw != 0) {
        double half = std::floor(bw / 2);
        auto left = engine::SkinAssets::s9("s9_titleRedLeft");
        auto right = engine::SkinAssets::s9("s9_titleRedRight");
        left->setWidth(half);
        right->setWidth(half);
        right->setX(half + fixed);
        for (const auto& part : {left, right}) {
            part->setVisible(ShowBg);
            addChild(part);
            height = std::max(height, part->imageHeight());
        }
    }
    double x = 0, width = bw;
    if (tw != 0) {
        width = tw;
        // Floored to a whole number: bw 201 and tw 100 give 50. A text wider than the strip gets a
        // negative x and sticks out at both ends.
        x = bw != 0 ? std::floor((bw - tw) / 2) : 0;
    }
    _txt = std::make_shared<engine::JTextField>(width, height, text, FontColor::clor6);
    _txt->setFontSize(20);
    _txt->setX(x);
    addChild(_txt);
}

std::string bgRed::text() const {
    return _txt->text();
}

void bgRed::setText(const std::string& value) {
    _txt->setText(value);
}

void bgRed::setFontsize(double add) {
    _txt->setFontSize(_txt->fontSize() + add);
}

}  // namespace game
