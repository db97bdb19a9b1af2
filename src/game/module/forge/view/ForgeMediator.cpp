#include "game/module/forge/view/ForgeMediator.h"

#include <algorithm>

#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListPage.h"
#include "game/net/core/LanguageText.h"

namespace game {

ForgeMediator::ForgeMediator() : TitledFrameMediator(languageText("forge.equipForge")) {
    if (!_panel || !_panel->container()) return;
    _page = engine::ViewBaseSkin::create<ForgeEquipListPage>(_panel->containerViewWidth(),
                                                             _panel->containerViewHeight());
    // The column stands in the middle of wide screens.
    if (auto shown = _panel->show())
        _panel->container()->setX(std::max(0.0, (shown->width() - _panel->containerViewWidth()) / 2));
    _panel->container()->addChild(_page);
}

void ForgeMediator::dipsose() {
    if (_page) _page->dispose();
    _page.reset();
    TitledFrameMediator::dipsose();
}

}  // namespace game
