/*
 * Shows a count on a background that widens with the text. `setValue` writes the figure, then
 * `measure` picks the width and shortens long figures.
 */
#include "game/customUI/others/JTips.h"

#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/text/Utf8Text.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr const char* TOO_MANY = "99+";

}  // namespace

JTips::JTips() {
    _bg = addChild(engine::SkinAssets::s9("s9_jiaobiao"));
    _txt = std::make_shared<engine::JTextField>(30, _bg->height(), "0", 0xFFFFFF);
    _txt->setFontSize(FONT_SIZE);
    addChild(_txt);
    measure();
}

void JTips::setValue(uint32_t value) {
    if (value == 0) {
        setVisible(false);
        return;
    }
    setVisible(true);
    _txt->setText(std::to_string(value));
    measure();
}

void JTips::measure() {
    // Counts characters, not bytes.
    size_t length = Utf8Text::decode(_txt->text()).size();
    double width = 30;
    if (length == 2) {
        width = 35;
    } else if (length >= 3) {
        // 150 becomes "99+", which is also three characters long, so measuring it again gives the
        // same 45. The figure itself is not kept anywhere else.
        _txt->setText(TOO_MANY);
        width = 45;
    }
    _txt->setWidth(width);
    _bg->setWidth(width);
}

void JTips::dispose() {
    engine::BaseSprite::dispose();
    if (_bg) _bg->dispose();
    if (_txt) _txt->dispose();
    _bg.reset();
    _txt.reset();
}

}  // namespace game
