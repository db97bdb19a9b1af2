/*
 * Builds an item cell whose selected and disabled skins take the background's size, and gives
 * every loaded picture the same fixed size.
 */
#include "game/customUI/unit/ItemUnit.h"

#include <memory>

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

ItemUnit::ItemUnit() : ItemUnit(engine::SkinAssets::image("img_IconBg")) {}

ItemUnit::ItemUnit(const std::shared_ptr<rt::Image>& background)
    : engine::JIcon(background,
                    engine::SkinAssets::s9("s9_itemSelected", background->width(), background->height()),
                    engine::SkinAssets::s9("s9_btn_Disabled", background->width(), background->height())) {}

void ItemUnit::hideBg() {
    for (const rt::DisplayObjectPtr& part : {_skin, _selectSkin, _disabledSkin})
        if (part) part->setVisible(false);
}

void ItemUnit::onIconComplete() {
    engine::JIcon::onIconComplete();
    // The cell may already be disposed when the base handler returns, so this is checked before
    // the picture is resized.
    if (isDisposed()) return;
    setIconSize(ICON_SIZE, ICON_SIZE);
}

}  // namespace game
