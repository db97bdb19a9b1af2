/*
 * Shows one award as a scaled picture on the left and a line of text in the remaining width: a
 * width of 300 leaves 300 - 52 - 8 = 240 for the text.
 */
#include "game/module/academy/view/AcademyUplevAwardItem.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"

namespace game {

AcademyUplevAwardItem::AcademyUplevAwardItem(double width, const std::string& text,
                                             const std::string& iconUrl)
    : _iconUrl(iconUrl) {
    _icon = std::make_shared<engine::JImage>();
    _icon->setTouchable(false);
    // Set before the address, so the scaling is in place even if the picture completes at once.
    _icon->setCompleteFun(engine::JImage::scaleTo(_icon, ICON_SIZE, ICON_SIZE));
    addChild(_icon);
    if (engine::Pools::resource) _icon->setUrl(iconUrl);
    _text =
        std::make_shared<engine::JTextField>(std::max(1.0, width - ICON_SIZE - 8), HEIGHT, text, 0xFFFFFF);
    _text->setFontSize(20);
    _text->setHAlign(rt::HAlign::Left);
    _text->setX(ICON_SIZE + 8);
    addChild(_text);
}

void AcademyUplevAwardItem::dispose() {
    _icon.reset();
    _text.reset();
    rt::Sprite::dispose();
}

}  // namespace game
