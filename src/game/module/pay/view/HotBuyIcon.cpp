/*
 * Gives the icon its background and limits oversized pictures after loading.
 */
#include "game/module/pay/view/HotBuyIcon.h"

#include "engine/display/JImage.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

HotBuyIcon::HotBuyIcon() : engine::JIcon(engine::SkinAssets::image("img_IconBg")) {}

void HotBuyIcon::hideBg() {
    if (_skin) _skin->setVisible(false);
}

void HotBuyIcon::onIconComplete() {
    engine::JIcon::onIconComplete();
    // The picture, the background or the tile itself may be gone by now.
    if (isDisposed() || !_icon || !_skin) return;
    // Only the width is compared; smaller pictures keep their size.
    if (_icon->width() > _skin->width()) setIconSize(ICON_SIZE, ICON_SIZE);
}

}  // namespace game
