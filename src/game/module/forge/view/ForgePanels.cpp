#include "game/module/forge/view/ForgePanels.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/alert/JInfoSuspender.h"
#include "game/data/type/HelpInfomationType.h"
#include "runtime/app/Log.h"
#include "runtime/display/Scale9Image.h"

namespace game {

void showForgeHelp(uint32_t page) {
    auto help = HelpInfomationType::getCfgVo(page);
    try {
        engine::JAlert::showRender<JInfoSuspender>(
            engine::RenderParams{{"title", help ? help->title : std::string()},
                                 {"message", help ? help->des : std::string()},
                                 {"renderWidth", 540},
                                 {"renderHeight", 780}});
    } catch (const std::exception& e) {
        rt::traceErrorf("forge: help page {} not shown: {}", page, e.what());
    }
}

void centreForgeColumn(PanelBaseSkin& skin) {
    if (!skin.container() || !skin.show()) return;
    skin.container()->setX(std::max(0.0, (skin.show()->width() - skin.containerViewWidth()) / 2));
}

void layCatalogueGround(PanelBaseSkin& skin) {
    centreForgeColumn(skin);
    if (!skin.container()) return;
    if (auto bg =
            engine::SkinAssets::s9("s9_bgSekuai", skin.containerViewWidth(), skin.containerViewHeight())) {
        bg->setTouchable(false);
        skin.container()->addChild(bg);
    }
}

}  // namespace game
