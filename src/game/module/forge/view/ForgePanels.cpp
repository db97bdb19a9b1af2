/*
 * Forwards help pages to the text dialog and lays the ground under catalogue panels.
 */
#include "game/module/forge/view/ForgePanels.h"

#include <algorithm>
#include <string>

#include "engine/display/SkinAssets.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "runtime/display/Scale9Image.h"

namespace game {

void showForgeHelp(uint32_t page) {
    JInfoSuspender::showHelp(page);
}

void layCatalogueGround(PanelBaseSkin& skin) {
    skin.centreContainer();
    if (!skin.container()) return;
    if (auto bg =
            engine::SkinAssets::s9("s9_bgSekuai", skin.containerViewWidth(), skin.containerViewHeight())) {
        bg->setTouchable(false);
        // The ground goes above what the container already holds, so call this before adding the
        // panel's content.
        skin.container()->addChild(bg);
    }
}

}  // namespace game
