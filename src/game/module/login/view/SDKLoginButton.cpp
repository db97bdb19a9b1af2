/*
 * Builds a picture button and sets its caption to size 42 when the base button has a text field.
 */
#include "game/module/login/view/SDKLoginButton.h"

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"
#include "runtime/text/TextField.h"

namespace game {

SDKLoginButton::SDKLoginButton(const std::string& text)
    : engine::JButton(engine::SkinAssets::image(SKIN), text) {
    if (textField()) textField()->setFontSize(FONT_SIZE);
}

}  // namespace game
