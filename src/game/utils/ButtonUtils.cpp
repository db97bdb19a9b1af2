/*
 * Restyles the label of a pack button and lays a fading glow image over its content; the two
 * helpers are independent and keep no state of their own.
 */
#include "game/utils/ButtonUtils.h"

#include "engine/core/Pools.h"
#include "engine/font/FontLibrary.h"
#include "runtime/anim/Tween.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextField.h"

namespace game {

void ButtonUtils::setSwfBtnAttrib(rt::PackButton& button, const std::string& label, uint32_t color,
                                  double size) {
    // Starting from the current style carries over the fields that are not set here.
    rt::PackTextStyle style = button.labelStyle();
    style.color = color;
    style.fontSize = size;
    button.setLabelStyle(style);
    button.setText(label);
    if (button.textField()) button.textField()->setFontName(engine::FontLibrary::fontName());
}

std::shared_ptr<rt::Tween> ButtonUtils::addSwfBtnEffect(rt::PackButton& button, const std::string& name) {
    auto glow =
        engine::Pools::swfAssetsManager ? engine::Pools::swfAssetsManager->createS9Image(name) : nullptr;
    if (!glow) return nullptr;
    glow->setWidth(button.buttonWidth());
    glow->setHeight(button.buttonHeight());
    // The glow covers the whole button and must not take the touches meant for it.
    glow->setTouchable(false);
    button.content()->addChild(glow);
    auto tween = std::make_shared<rt::Tween>(glow, 1.0);
    tween->fadeTo(0).setRepeatCount(0);
    return tween;
}

}  // namespace game
