/*
 * Lays a translucent cover over an area and one line of text on top of it. The cover is added
 * first, since later children are drawn above earlier ones, and the text is centred vertically by
 * its own height.
 */
#include "game/module/hospital/view/HospitalCuringPage.h"

#include "engine/display/JTextField.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double COVER_ALPHA = 0.8;
constexpr double FONT_SIZE = 26;

}  // namespace

HospitalCuringPage::HospitalCuringPage(double width, double height) {
    auto cover = std::make_shared<rt::Quad>(width, height, 0x000000);
    cover->setAlpha(COVER_ALPHA);
    addChild(cover);
    _text = std::make_shared<engine::JTextField>(width, 40, TypeTexts::word("hospital.curing"), 0xFFFFFF);
    _text->setFontSize(FONT_SIZE);
    _text->setY((height - _text->height()) / 2);
    addChild(_text);
}

void HospitalCuringPage::setText(const std::string& value) {
    if (_text) _text->setText(value);
}

void HospitalCuringPage::dispose() {
    // With the pointer gone, a later setText does nothing.
    _text.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
