/*
 * Places two buttons and a line from the form's size alone, then keeps the buttons so that dispose
 * can release them itself.
 */
#include "game/module/login/view/LoginFormButtons.h"

#include "engine/display/JButton.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double kLineHeight = 2;
constexpr uint32_t kLineColor = 0xC2A981;

}  // namespace

LoginFormButtons::LoginFormButtons(double formWidth, double formHeight, const std::string& mainLabel,
                                   const std::string& otherLabel)
    : _main(std::make_shared<engine::JButton>(engine::SkinAssets::image(MAIN_SKIN), mainLabel)),
      _other(std::make_shared<engine::JButton>(engine::SkinAssets::image(OTHER_SKIN), otherLabel)) {
    // Both buttons share this top, taken from the main button's height. In a 500 by 400 form with
    // a 120 by 50 main button, top is 320, the main button's x is 350 and the line lies at 300.
    const double top = formHeight - MARGIN - _main->height();
    _main->setX(formWidth - MARGIN - _main->width());
    _main->setY(top);
    _other->setX(MARGIN);
    _other->setY(top);
    auto line = std::make_shared<rt::Quad>(formWidth - 2 * MARGIN, kLineHeight, kLineColor);
    line->setX(MARGIN);
    line->setY(top - LINE_GAP);
    addChild(line);
    addChild(_main);
    addChild(_other);
}

LoginFormButtons::~LoginFormButtons() = default;

void LoginFormButtons::dispose() {
    if (isDisposed()) return;
    // Moved out first, so the accessors return null while the base class is being disposed.
    auto main = std::move(_main);
    auto other = std::move(_other);
    engine::BaseSprite::dispose();
    if (main) main->dispose();
    if (other) other->dispose();
}

}  // namespace game
