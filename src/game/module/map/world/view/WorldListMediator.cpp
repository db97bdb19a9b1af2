/*
 * Creates the kingdom list's view, sets its title and hides its gold button.
 */
#include "game/module/map/world/view/WorldListMediator.h"

#include "game/module/map/world/view/WorldListSkin.h"
#include "game/net/core/LanguageText.h"

namespace game {

WorldListMediator::WorldListMediator() : WorldListMediator(engine::SkinBase::create<WorldListSkin>()) {}

// The base gets its copy of the pointer first; only then is `view` moved into the member.
WorldListMediator::WorldListMediator(std::shared_ptr<WorldListSkin> view)
    : PanelMediator(view), _view(std::move(view)) {
    if (!_view) return;
    _view->setTitle(languageText("map.worldMap.worldMap"));
    if (_view->btn_gold) _view->btn_gold->setVisible(false);
}

void WorldListMediator::dipsose() {
    _view.reset();
    PanelMediator::dipsose();
}

}  // namespace game
