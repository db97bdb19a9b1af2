#include "game/module/forge/view/ForgeMediator.h"

#include <algorithm>

#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListPage.h"
#include "game/net/core/LanguageText.h"

namespace game {

ForgeMediator::ForgeMediator() : TitledFrameMediator(languageText("forge.equipForge")) {
    if (!_panel || !_panel->container()) return;
    _page = engine::ViewBaseSkin::create<ForgeEquipListPage>(_panel->containerViewWidth(),
                                                             _panel->containerViewHeight());
    centreForgeColumn(*_panel);
    _panel->container()->addChild(_page);
}

void ForgeMediator::dipsose() {
    if (_page) _page->dispose();
    _page.reset();
    TitledFrameMediator::dipsose();
}

}  // namespace game
